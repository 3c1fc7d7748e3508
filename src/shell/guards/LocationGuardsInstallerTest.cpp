/*
 * Runs the guard bindings, the views and the unlock texts together in a built scene. The fixture
 * binds two job-locked tags, one open guard and a recorder in place of the dialogs, then each test
 * drives a behaviour and reads the result from the scene, the hint label or the recorder. The tag
 * "Yacht" is left without guard and text, to cover the case where there is nothing to explain. The
 * last test needs no scene and checks the duplicate rule of GuardUnlockInfo by itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/catalogue/JobLibrary.h"
#include "core/guards/GuardStub.h"
#include "core/guards/GuardsInstaller.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/guards/GuardLocationBehaviour.h"
#include "shell/guards/LocationGuard.h"
#include "shell/guards/LocationGuardsInstaller.h"
#include "shell/guards/unlock/GuardUnlockInfo.h"
#include "shell/guards/unlock/IGuardUnlockInfo.h"
#include "shell/guards/unlock/IInfoDialogManager.h"
#include "shell/guards/unlock/JobGuardUnlockInfo.h"
#include "shell/guards/unlock/UnlockDialogManager.h"
#include "shell/guards/views/GuardButtonBehaviour.h"
#include "shell/guards/views/GuardSectionButtonBehaviour.h"
#include "shell/guards/views/GuardStateBehaviour.h"
#include "shell/guards/views/GuardVisibilityBehaviour.h"
#include "shell/hints/HintsLayerTemplate.h"
#include "shell/hints/PopUpHintInstaller.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/testing/SceneWorld.h"

namespace GameView {
namespace {

// A tag that opens with a job, bound as the core's features bind theirs.
GameCore::JobGuardInfo JobInfo(std::string tag, std::string job) {
    // One library with empty arguments serves all calls, since the unlock texts read only the tag
    // and the job name of an info.
    static const CoreItems::JobLibrary library({}, std::vector<std::string>{});
    return GameCore::JobGuardInfo(std::move(tag), library, std::move(job));
}

// A guard that stays open whatever happens, so a test can tell an open tag from the locked ones.
class OpenGuard final : public GameCore::IGuard {
public:
    explicit OpenGuard(std::string tag) : m_Tag(std::move(tag)) {}
    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override { return true; }

private:
    std::string m_Tag;
};

// Keeps each call as "name: message" in call order and opens nothing.
class RecordingInfoDialogs final : public IInfoDialogManager {
public:
    void Info(const std::string& dialogName, const std::string& message) override {
        Opened.push_back(dialogName + ": " + message);
    }
    std::vector<std::string> Opened;
};

class LocationGuardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        World.Table->Set("ItemsTitles/Job3.1", "Manager");
        World.Table->Set("GUI/JobUnlockGuardMsg", "Become {Job} to open it");
        // Only "Bank" gets a text of its own, so "Business" has to fall back to the general job
        // text above.
        World.Table->Set("GUI/BankGuardMsg", "The bank opens to a {Job}");
        // Both infos name Job3.1, so both texts show the title "Manager". They supply only the
        // explanation: no guard with these tags is bound here, and the tests rely on them reading
        // as locked.
        World.Container.Bind<GameCore::JobGuardInfo>().FromInstance(
            std::make_shared<GameCore::JobGuardInfo>(JobInfo("Business", "Job3.1")));
        World.Container.Bind<GameCore::JobGuardInfo>().FromInstance(
            std::make_shared<GameCore::JobGuardInfo>(JobInfo("Bank", "Job3.1")));
        World.Container.Bind<GameCore::IGuard>().FromInstance(std::make_shared<OpenGuard>("Pets"));
        // The installer looks for this interface first, so the unlock dialog writes to the
        // recorder and the standard dialogs are not wrapped.
        World.Container.Bind<IInfoDialogManager>().FromInstance(Dialogs);
        GameCore::GuardsInstaller::BindGuard(World.Container);
        World.Container.Install<LocationGuardsInstaller>();
        World.Engine->GetTemplates().Register("Prefabs/StoreScreen", [](engine::GameObject& root) {
            // The behaviour finds its guard by m_Tag inside Init, so the template has to fill in
            // the tag before the injection takes place.
            auto* locator = root.AddComponent<GuardLocationBehaviour>();
            locator->m_Tag = LocationGuard::CoinsStore;
            locator->m_IsAvailable = false;
        });
        World.InstallScene();
        HintsLayerTemplate::Register(World.Engine->GetTemplates());
        World.Container.Install<PopUpHintInstaller>();
        World.Build();
        World.Tick();
        Guard = World.Container.Resolve<GameCore::Guard>();
    }

    // Gives the object an Image but no Button: GuardButtonBehaviour is driven through Activate,
    // and the section test adds a Button itself.
    engine::GameObject* MakeButton(const std::string& name) {
        engine::GameObject* button = World.Find("Canvas/MainView/Content")->CreateChild(name);
        button->GetRectTransform().SetSizeDelta({80.0f, 60.0f});
        button->AddComponent<engine::widgets::Image>();
        return button;
    }
    engine::GameObject* Create(std::string_view path) {
        return World.Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(path, nullptr);
    }
    // Reads the label in the scene rather than asking the manager, so the check covers the whole
    // way from the unlock info to the shown text.
    std::string HintText() {
        return World.Find("Canvas/HintsLayer/PopUpHint/Panel/Label")
            ->GetComponent<engine::widgets::Text>()
            ->GetText();
    }

    Testing::SceneWorld World;
    std::shared_ptr<RecordingInfoDialogs> Dialogs = std::make_shared<RecordingInfoDialogs>();
    std::shared_ptr<GameCore::Guard> Guard;
};

// The counter starts at 1. The first screen takes it to 0 and the second to -1, so disabling the
// first gives 0, still closed, and deactivating the second brings it back to 1.
TEST_F(LocationGuardsTest, CoinsStoreClosesWhileAScreenMarkedUnavailableIsShown) {
    EXPECT_TRUE(Guard->IsAvailable(LocationGuard::CoinsStore));
    engine::GameObject* first = Create("Prefabs/StoreScreen");
    EXPECT_FALSE(Guard->IsAvailable(LocationGuard::CoinsStore));
    engine::GameObject* second = Create("Prefabs/StoreScreen");
    first->GetComponent<GuardLocationBehaviour>()->SetEnabled(false);
    EXPECT_FALSE(Guard->IsAvailable(LocationGuard::CoinsStore)) << "the second one still holds it";
    second->SetActive(false);
    EXPECT_TRUE(Guard->IsAvailable(LocationGuard::CoinsStore));
}

// Takes one button through four tags: locked with the general text, locked with its own text,
// open, and locked without a text.
TEST_F(LocationGuardsTest, ALockedButtonExplainsItselfInAHintAndAnOpenOneActs) {
    engine::GameObject* object = MakeButton("Business");
    auto* button = object->AddComponent<GuardButtonBehaviour>();
    button->Init(World.Container.Resolve<GameCore::Guard>(), World.Container.Resolve<GuardUnlockInfo>(),
                 World.Container.Resolve<PopUpHintManager>());
    // The tag may change after Init, because Activate reads it anew at each call.
    button->m_Tag = "Business";
    int acted = 0;
    button->OnAvailable().AddListener([&] { ++acted; });
    button->Activate();
    EXPECT_EQ(acted, 0);
    auto hints = World.Container.Resolve<PopUpHintManager>();
    EXPECT_TRUE(hints->IsVisible());
    // No text of its own: the general job text with the job's title.
    EXPECT_EQ(HintText(), "Become Manager to open it");

    button->m_Tag = "Bank";
    button->Activate();
    EXPECT_EQ(HintText(), "The bank opens to a Manager");

    // Hidden first, so that a hint seen after either of the next two activations could not be left
    // over from "Bank".
    hints->Hide();
    button->m_Tag = "Pets";
    button->Activate();
    EXPECT_EQ(acted, 1);
    EXPECT_FALSE(hints->IsVisible());

    // A locked tag without a text shows nothing.
    button->m_Tag = "Yacht";
    button->Activate();
    EXPECT_FALSE(hints->IsVisible());
}

// Moves one section from open to locked. The button's interactable flag, the icon and the click
// should all follow the same guard answer.
TEST_F(LocationGuardsTest, SectionButtonFollowsItsGuardAndExplainsOnlyWhileLocked) {
    engine::GameObject* object = MakeButton("Section");
    auto* button = object->AddComponent<engine::widgets::Button>();
    engine::GameObject* iconObject = object->CreateChild("Icon");
    auto* icon = iconObject->AddComponent<engine::widgets::Image>();
    auto* section = object->AddComponent<GuardSectionButtonBehaviour>();
    section->Init(World.Container.Resolve<GameCore::Guard>(), World.Container.Resolve<GuardUnlockInfo>(),
                  World.Container.Resolve<PopUpHintManager>());
    section->m_Button = button;
    section->m_Icon = icon;
    section->m_UnlockedSprite = "button";
    // With no sprite for the locked state, the icon is expected to disappear instead of changing
    // its picture.
    section->m_LockedSprite = "";
    auto hints = World.Container.Resolve<PopUpHintManager>();

    // An empty tag is always open.
    section->UpdateView(false);
    EXPECT_TRUE(button->GetInteractable());
    EXPECT_EQ(icon->GetSprite(), "button");
    section->OnPointerClick({});
    EXPECT_FALSE(hints->IsVisible());

    section->m_Tag = "Business";
    // Called by hand after the tag changes, so the checks do not depend on when a view refreshes
    // itself.
    section->UpdateView(false);
    EXPECT_FALSE(button->GetInteractable());
    EXPECT_FALSE(iconObject->IsActiveSelf()) << "no locked sprite: the icon hides";
    section->OnPointerClick({});
    EXPECT_TRUE(hints->IsVisible());
    EXPECT_EQ(HintText(), "Become Manager to open it");
}

// Compares two views of one tag, where the visibility view is set to the opposite sense and so
// shows its target while the tag is locked.
TEST_F(LocationGuardsTest, StateAndVisibilityFollowTheGuard) {
    engine::GameObject* object = MakeButton("Views");
    engine::GameObject* open = object->CreateChild("Open");
    engine::GameObject* locked = object->CreateChild("Locked");
    auto* state = object->AddComponent<GuardStateBehaviour>();
    state->Init(Guard);
    state->m_AvailableState = open;
    state->m_LockedState = locked;
    auto* visibility = object->AddComponent<GuardVisibilityBehaviour>();
    visibility->Init(Guard);
    // Both views switch this same object, so each check on it sees the work of the UpdateView just
    // before it. For "Business" the state view hides it and the visibility view shows it again;
    // for "Pets" the two swap roles.
    visibility->m_Target = open;
    visibility->m_VisibleWhenNotAvailable = true;
    state->m_Tag = visibility->m_Tag = "Business";
    state->UpdateView(false);
    EXPECT_FALSE(open->IsActiveSelf());
    EXPECT_TRUE(locked->IsActiveSelf());
    visibility->UpdateView(false);
    EXPECT_TRUE(open->IsActiveSelf()) << "shown while locked when asked";
    state->m_Tag = visibility->m_Tag = "Pets";
    state->UpdateView(false);
    EXPECT_TRUE(open->IsActiveSelf());
    EXPECT_FALSE(locked->IsActiveSelf());
    visibility->UpdateView(false);
    EXPECT_FALSE(open->IsActiveSelf());

    // The guard of the tag replaced after the views read it: they follow the new one.
    Guard->Set(std::make_shared<GameCore::GuardStub>("Pets", false));
    // The stub is closed, so "Pets" now gives the results "Business" gave, without a new Init.
    state->UpdateView(false);
    EXPECT_TRUE(locked->IsActiveSelf());
    visibility->UpdateView(false);
    EXPECT_TRUE(open->IsActiveSelf());

    // Without a registry a view reads "not available".
    state->Init(nullptr);
    state->UpdateView(false);
    EXPECT_TRUE(locked->IsActiveSelf());
}

// Covers the three outcomes of Show: no call, the default dialog and a dialog named by the caller.
TEST_F(LocationGuardsTest, UnlockDialogOpensOnlyForANameWithATextInTheGivenOrDefaultDialog) {
    auto unlock = World.Container.Resolve<UnlockDialogManager>();
    // No info has this name, so the description is nullopt and the recorder stays empty.
    unlock->Show("Yacht");
    EXPECT_TRUE(Dialogs->Opened.empty());
    unlock->Show("Business");
    unlock->Show("Bank", "CarLocked");
    EXPECT_EQ(Dialogs->Opened, (std::vector<std::string>{"Default: Become Manager to open it",
                                                         "CarLocked: The bank opens to a Manager"}));
}

TEST(GuardUnlockInfoTest, TwoInfosOfOneNameFailTheCreation) {
    // The table has no entries, so both the tag's own key and the general key miss in the last
    // check.
    auto localization = std::make_shared<LocalizationUtils::Localization>(
        std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en")),
        std::make_shared<LocalizationUtils::TranslationTable>());
    // The jobs differ, yet the two clash, since the name of an info is its tag.
    std::vector<std::shared_ptr<IGuardUnlockInfo>> infos{
        std::make_shared<JobGuardUnlockInfo>(localization, JobInfo("Bank", "Job1.1")),
        std::make_shared<JobGuardUnlockInfo>(localization, JobInfo("Bank", "Job2.1"))};
    // The constructor takes the vector by value and moves the pointers out of its own copy, so
    // infos[0] is still usable after the throw.
    EXPECT_THROW(GuardUnlockInfo{infos}, std::invalid_argument);
    // Neither text exists: no description.
    EXPECT_EQ(infos[0]->GetUnlockDescription(), std::nullopt);
}

}  // namespace
}  // namespace GameView
