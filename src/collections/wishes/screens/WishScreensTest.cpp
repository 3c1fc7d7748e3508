/*
 * Builds the wish bubble and dialog from their templates in a test world and checks what they show
 * as wishes start and end. The fixture binds one Wishes object, a counting presenter and a
 * recording transfer, and the engine's injector hands them to the components. Tests change the
 * model directly and then call Refresh, because the views follow a posted update and not the model
 * itself. Paging with Left and Right shows the new wish at once.
 */
#include "collections/wishes/screens/WishScreens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/wishes/screens/WishTemplates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/testing/ScreenWorld.h"

namespace WishesSystem {
namespace {

// Counts the closes it is asked for.
class CountingPresenter final : public GameView::IDialogPresenter {
public:
    bool IsAvailable() const override { return true; }
    bool IsOpened() const override { return Opened; }
    bool IsAnimating() const override { return false; }
    void Open(engine::GameObject*, GameView::StartInstruction) override { Opened = true; }
    void Push(engine::GameObject*, GameView::StartInstruction) override { Opened = true; }
    void Close() override {
        Opened = false;
        // Counts a close even when already closed, so tests compare the number before and after a
        // step rather than with a fixed value.
        ++Closes;
    }
    void Clear() override { Opened = false; }
    // Starts as true because the tests create the dialog straight from its template, without
    // asking a presenter to open it.
    bool Opened = true;
    int Closes = 0;
};

// Goes only for the wishes it is told to.
class RecordingWishTransfer final : public IWishTransfer {
public:
    bool Go(const std::string& wish) override {
        // The wish is noted before the answer is given, so a refused one is listed too.
        Asked.push_back(wish);
        return wish != WishNames::CarWish;
    }
    std::vector<std::string> Asked;
};

class WishDialogTest : public testing::Test {
protected:
    WishDialogTest() {
        World.LoadGameTexts();
        World.Container.Bind<Wishes>().FromInstance(TheWishes);
        World.Container.Bind<GameView::IDialogPresenter>().FromInstance(Presenter);
        // The WishTransfer is the real one, with the recorder as its only way to go and no
        // lockers, so the recorder decides what Go answers.
        World.Container.Bind<WishTransfer>().FromInstance(
            std::make_shared<WishTransfer>(std::vector<std::shared_ptr<IWishTransfer>>{Transfer},
                                           std::vector<std::shared_ptr<IWishLocker>>{}));
        // Set before any test creates an object, so that components get their dependencies. The
        // cast passes over those that take none, such as WishIconBehaviour.
        World.Engine->SetInjector([this](engine::Component& component) {
            if (auto* injectable = dynamic_cast<ProjectUtils::IInjectable*>(&component)) {
                injectable->InjectFrom(World.Container);
            }
        });
        WishTemplates::Register(World.Engine->GetTemplates());
    }

    // Returns null when the template gives no panel or the panel has no dialog component, which is
    // why each caller asserts the result first.
    WishDialogBehaviour* OpenDialog() {
        engine::GameObject* panel = World.Create(WishTemplates::Dialog.Path);
        World.Tick();
        return panel ? panel->GetComponent<WishDialogBehaviour>() : nullptr;
    }
    // A post without a scope is one the wish views follow; the tick lets it reach them before the
    // test reads the widgets.
    void Refresh() {
        World.Dispatcher->Post();
        World.Tick();
    }
    std::string Shown(WishDialogBehaviour& dialog) {
        return dialog.GetShownWish() ? dialog.GetShownWish()->GetName() : "none";
    }
    // Looks at the object's own flag, not at its parents'. A path that does not exist also counts
    // as not shown.
    static bool Shows(engine::GameObject& root, std::string_view path) {
        engine::GameObject* object = root.Find(path);
        return object != nullptr && object->IsActiveSelf();
    }

    GameView::Testing::ScreenWorld World;
    std::shared_ptr<Wishes> TheWishes = std::make_shared<Wishes>();
    std::shared_ptr<CountingPresenter> Presenter = std::make_shared<CountingPresenter>();
    std::shared_ptr<RecordingWishTransfer> Transfer = std::make_shared<RecordingWishTransfer>();
};

TEST_F(WishDialogTest, OneWishHidesTheArrowsAndTheBubbleCountsIt) {
    engine::GameObject* bubble = World.Create(WishTemplates::BubblePath);
    ASSERT_NE(bubble, nullptr);
    World.Tick();
    auto* count = bubble->Find("Count")->GetComponent<engine::widgets::Text>();
    // The label is switched off as a component while its object stays, so the pointer fetched once
    // serves the whole test.
    EXPECT_FALSE(count->IsEnabled()) << "no wish yet";
    EXPECT_FALSE(bubble->Find("Bubble")->GetComponent<engine::widgets::Button>()->IsEnabled());

    TheWishes->Activate(WishNames::DogWish);
    Refresh();
    EXPECT_TRUE(count->IsEnabled());
    EXPECT_EQ(count->GetText(), "X1");
    EXPECT_TRUE(bubble->Find("Bubble")->GetComponent<engine::widgets::Button>()->IsEnabled());

    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The bubble and the count set themselves in Start, but the arrows do so only in an update, so
    // one must be posted before their state is read.
    Refresh();
    EXPECT_EQ(Shown(*dialog), "DogWish");
    EXPECT_FALSE(Shows(dialog->GetGameObject(), "Arrows/Left"));
    EXPECT_FALSE(Shows(dialog->GetGameObject(), "Arrows/Right"));
    // The line joins two texts: the title found under "ItemsTitles/DogWish" is put into the one
    // under "GUI/ASAP".
    EXPECT_EQ(dialog->GetGameObject().Find("Asap")->GetComponent<engine::widgets::Text>()->GetText(),
              "I want a dog as soon as possible!");
    EXPECT_EQ(
        dialog->GetGameObject().Find("Pictures/Wish")->GetComponent<engine::widgets::Image>()->GetSprite(),
        "WishesIcons/DogWish");
    EXPECT_EQ(dialog->GetGameObject()
                  .Find("Pictures/Character")
                  ->GetComponent<engine::widgets::Image>()
                  ->GetSprite(),
              "WishesIcons/DogWishIcon");
}

// A wish starts with what is held and done: a post of the day's coins or months leaves the bubble
// as it was, the next post of anything shows the wish.
TEST_F(WishDialogTest, TheBubbleSkipsThePostsOfTheCoinsAndTheMonths) {
    engine::GameObject* bubble = World.Create(WishTemplates::BubblePath);
    ASSERT_NE(bubble, nullptr);
    World.Tick();
    auto* count = bubble->Find("Count")->GetComponent<engine::widgets::Text>();
    // Activated without a refresh: the model already holds the wish while the bubble still shows
    // none.
    TheWishes->Activate(WishNames::DogWish);
    for (const ProjectUtils::UpdateScope scope :
         {ProjectUtils::UpdateScope::Coins, ProjectUtils::UpdateScope::Experience}) {
        World.Dispatcher->Post(scope);
        World.Tick();
        // The wish is active by now, so the label stays off only because the view does not follow
        // these scopes.
        EXPECT_FALSE(count->IsEnabled());
    }
    // The view reads the current state of the model, so nothing is lost by the posts it skipped.
    Refresh();
    EXPECT_EQ(count->GetText(), "X1");
    EXPECT_TRUE(bubble->Find("Bubble")->GetComponent<engine::widgets::Button>()->IsEnabled());
}

TEST_F(WishDialogTest, TheArrowsWrapRoundTheActiveWishes) {
    for (const auto wish : {WishNames::DogWish, WishNames::ManagerWish, WishNames::CarWish}) {
        TheWishes->Activate(wish);
    }
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    Refresh();
    EXPECT_TRUE(Shows(dialog->GetGameObject(), "Arrows/Left"));
    EXPECT_EQ(Shown(*dialog), "DogWish");
    // Three wishes are active and the index is 0, so Left goes to 2, Right then goes back to 0,
    // and the next Right to 1.
    dialog->Left();
    EXPECT_EQ(Shown(*dialog), "CarWish") << "from the first to the last";
    dialog->Right();
    EXPECT_EQ(Shown(*dialog), "DogWish") << "and round again";
    dialog->Right();
    EXPECT_EQ(Shown(*dialog), "ManagerWish");
}

TEST_F(WishDialogTest, AFulfilledWishStartsTheDialogAgainAtTheFirstAndTheLastOneClosesIt) {
    for (const auto wish : {WishNames::DogWish, WishNames::ManagerWish, WishNames::CarWish}) {
        TheWishes->Activate(wish);
    }
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // Moves to index 1 first, so that the return to 0 further down can be seen.
    dialog->Right();
    ASSERT_EQ(Shown(*dialog), "ManagerWish");
    // This leaves ManagerWish and CarWish. Had the index stayed at 1, the dialog would show
    // CarWish after the refresh.
    TheWishes->Complete(WishNames::DogWish, false);
    Refresh();
    EXPECT_EQ(dialog->GetIndex(), 0u);
    EXPECT_EQ(Shown(*dialog), "ManagerWish") << "the first of the two left";
    dialog->Right();
    EXPECT_EQ(Shown(*dialog), "CarWish");
    // With two wishes left, index 1 is the last, so Right wraps to 0.
    dialog->Right();
    EXPECT_EQ(Shown(*dialog), "ManagerWish");

    TheWishes->Complete(WishNames::ManagerWish, false);
    TheWishes->Complete(WishNames::CarWish, false);
    // Taken after both wishes have ended but before the refresh, so only closes asked for by the
    // update are counted.
    const int closes = Presenter->Closes;
    Refresh();
    // More than one close is allowed, since the dialog asks for it at each update that finds no
    // active wish.
    EXPECT_GT(Presenter->Closes, closes);
}

TEST_F(WishDialogTest, TheGoButtonClosesTheDialogOnlyWhenItTookThePlayerSomewhere) {
    // CarWish is started first, yet the dialog opens on DogWish: the active list does not follow
    // the order of starting.
    TheWishes->Activate(WishNames::CarWish);
    TheWishes->Activate(WishNames::DogWish);
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    auto* go = dialog->GetGameObject().GetComponent<WishGoButtonBehaviour>();
    ASSERT_EQ(Shown(*dialog), "DogWish");
    // Paging also hands the new wish to the go button, so the following Go asks for CarWish, the
    // one the recorder refuses.
    dialog->Right();
    const int closes = Presenter->Closes;
    go->Go();
    EXPECT_EQ(Transfer->Asked, std::vector<std::string>{"CarWish"});
    EXPECT_EQ(Presenter->Closes, closes) << "the car wish went nowhere: the dialog stays";
    // Wraps from index 1 back to DogWish, which the recorder accepts, so exactly one close is
    // added.
    dialog->Right();
    go->Go();
    EXPECT_EQ(Presenter->Closes, closes + 1);
}

TEST(WishIconSizerTest, AListedWishIsLaidOutAndAnUnlistedOneKeepsTheTemplatesLayout) {
    GameView::Testing::ScreenWorld world;
    engine::GameObject* root = world.Engine->GetScenes().GetActiveScene().CreateObject("Pictures");
    auto* wish = root->CreateChild("Wish")->AddComponent<engine::widgets::Image>();
    auto* character = root->CreateChild("Character")->AddComponent<engine::widgets::Image>();
    // No row of the layout table has this size, so any change made for the unknown wish would
    // show.
    wish->GetRectTransform().SetSizeDelta({10.0f, 20.0f});
    WishIconSizer::SetSize("Unknown", *wish, *character);
    EXPECT_FLOAT_EQ(wish->GetRectTransform().GetSizeDelta().X, 10.0f);
    // CarWish's row is -77, 50, 177, -139, 540, 352: the first two place the character, the next
    // two the wished thing, and the last two give the wished thing's size.
    WishIconSizer::SetSize(WishNames::CarWish, *wish, *character);
    EXPECT_FLOAT_EQ(wish->GetRectTransform().GetAnchoredPosition().X, 177.0f);
    EXPECT_FLOAT_EQ(wish->GetRectTransform().GetAnchoredPosition().Y, -139.0f);
    EXPECT_FLOAT_EQ(wish->GetRectTransform().GetSizeDelta().X, 540.0f);
    EXPECT_FLOAT_EQ(wish->GetRectTransform().GetSizeDelta().Y, 352.0f);
    EXPECT_FLOAT_EQ(character->GetRectTransform().GetAnchoredPosition().X, -77.0f);
    EXPECT_FLOAT_EQ(character->GetRectTransform().GetAnchoredPosition().Y, 50.0f);
}

}  // namespace
}  // namespace WishesSystem
