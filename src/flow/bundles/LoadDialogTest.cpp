/*
 * Drives the load dialog's component through a download the tests step by hand, with no dialog
 * manager behind it. A test calls Load, sets the request's progress or end, runs a frame or calls
 * Finish, then checks the bar, the panels, the completion or how often a loader was asked. Both
 * loaders start with the same bundle name and the dialog takes the first match, so the tests
 * rename Other before Load to have Loader chosen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "flow/bundles/RemoteResourcesGuard.h"
#include "util/ui/kit/ScreenKit.h"

namespace ProjectUtils {
namespace {

// A download whose progress and end the test sets.
class SteppedRequest final : public RemoteResourcesSystem::ILoadRequest {
public:
    float Progress = 0.0f;
    bool Finished = false;
    engine::Event<> Done;
    engine::EventListeners<>& OnFinished() override { return Done; }
    float GetProgress() const override { return Progress; }
    bool IsFinished() const override { return Finished; }
    // The flag is set before the event fires, so a listener that asks IsFinished sees the ended
    // state. Ending says nothing of success: the dialog reads that from the loader's Loaded.
    void Finish() {
        Finished = true;
        Done.Invoke();
    }
};

class SteppedLoader final : public RemoteResourcesSystem::IAssetBundleLoader {
public:
    std::string Name = "remoteresources";
    bool Loaded = false;
    std::shared_ptr<SteppedRequest> Request = std::make_shared<SteppedRequest>();
    int Asked = 0;
    const std::string& AssetBundleName() const override { return Name; }
    bool IsLoaded() const override { return Loaded; }
    bool HasCachedVersion() const override { return false; }
    std::shared_ptr<RemoteResourcesSystem::ILoadRequest> LoadFromCache() override { return Request; }
    bool HasLatestVersion() const override { return Loaded; }
    std::shared_ptr<RemoteResourcesSystem::ILoadRequest> LoadFromServerIfNeeded() override {
        ++Asked;
        return Request;
    }
};

// The load dialog's component over a bar of its own.
class LoadDialogTest : public ::testing::Test {
protected:
    // The root is 300 wide, which the width test relies on as the bar's parent. Presenter and
    // RetryButton stay null and the component copes with that.
    LoadDialogTest() {
        Engine.GetScenes().Register("Game", [](engine::Scene&) {});
        Engine.GetScenes().Load("Game");
        engine::GameObject* root = Engine.GetScenes().GetActiveScene().CreateObject("Dialog");
        ScreenKit::PlaceTopLeft(*root, 0.0f, 0.0f, 300.0f, 100.0f);
        Dialog = root->AddComponent<RemoteResourcesLoadDialogBehaviour>();
        Dialog->Init({Other, Loader});
        Dialog->LoadingPanel = root->CreateChild("Loading");
        Dialog->ErrorPanel = root->CreateChild("Error");
    }
    void Frame() { Engine.Tick(1.0f / 60); }

    engine::Engine Engine;
    std::shared_ptr<SteppedLoader> Other = std::make_shared<SteppedLoader>();
    std::shared_ptr<SteppedLoader> Loader = std::make_shared<SteppedLoader>();
    RemoteResourcesLoadDialogBehaviour* Dialog = nullptr;
};

TEST_F(LoadDialogTest, AFilledBarFollowsTheRequestAndTheEndCallsTheCompletion) {
    Other->Name = "remotebalance";
    auto* bar = ScreenKit::AddIcon(Dialog->GetGameObject(), "Bar", {0.0f, 0.0f, 300.0f, 20.0f});
    bar->SetType(engine::widgets::Image::ImageType::Filled);
    Dialog->ProgressBar = bar;
    bool completed = false;
    Dialog->Load("remoteresources", [&] { completed = true; });
    EXPECT_EQ(Loader->Asked, 1) << "the loader of that name";
    EXPECT_EQ(Other->Asked, 0);
    Loader->Request->Progress = 0.4f;
    Frame();
    EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0.4f);
    // Must precede Finish, as the dialog judges success inside that call.
    Loader->Loaded = true;
    Loader->Request->Finish();
    EXPECT_TRUE(completed);
}

TEST_F(LoadDialogTest, AnyOtherBarGrowsFromItsOwnWidthToItsParents) {
    Other->Name = "remotebalance";
    auto* bar = ScreenKit::AddIcon(Dialog->GetGameObject(), "Bar", {0.0f, 0.0f, 60.0f, 20.0f});
    Dialog->ProgressBar = bar;
    Dialog->Load("remoteresources", {});
    Loader->Request->Progress = 0.5f;
    Frame();
    // 0.5 of the parent's 300 and 0.5 of the bar's own 60 make 150 + 30 = 180.
    EXPECT_FLOAT_EQ(bar->GetGameObject().GetRectTransform().GetSizeDelta().X, 0.5f * 300.0f + 0.5f * 60.0f);
}

TEST_F(LoadDialogTest, AFailedLoadShowsTheErrorAndRetryAsksAgainOnlyOnceItEnded) {
    Other->Name = "remotebalance";
    Dialog->Load("remoteresources", {});
    Dialog->Retry();
    EXPECT_EQ(Loader->Asked, 1) << "still loading";
    // Loaded is still false, so this end counts as a failure.
    Loader->Request->Finish();
    EXPECT_TRUE(Dialog->ErrorPanel->IsActiveSelf());
    EXPECT_FALSE(Dialog->LoadingPanel->IsActiveSelf());
    // The old request is already finished; handing it out again would bring the error panel
    // straight back.
    Loader->Request = std::make_shared<SteppedRequest>();
    Dialog->Retry();
    EXPECT_EQ(Loader->Asked, 2);
    EXPECT_FALSE(Dialog->ErrorPanel->IsActiveSelf());
}

}  // namespace
}  // namespace ProjectUtils
