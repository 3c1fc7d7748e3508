/*
 * Runs the pets screens on a real engine and container and checks what the player would see.
 * PetsScreenWorld binds the pets model, the clock and the dialogs, and Open creates the screen's
 * layer, which the reading helpers then look into by path. Tests change the model through Grant
 * and Watch, or tap the widgets, and then tick the engine so that the views catch up before
 * anything is read. Time moves only when a test advances it. The last test draws the screen
 * offscreen and checks that the texts fit.
 */
#include "collections/pets/view/PetsScreens.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "collections/pets/PetsInstaller.h"
#include "collections/pets/ads/PetsRewardedVideo.h"
#include "collections/pets/testing/PetsFixtures.h"
#include "collections/pets/view/PetsTemplates.h"
#include "collections/pets/view/PetsViewInstaller.h"
#include "core/items/IInventoryItem.h"
#include "engine/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/Fits.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/dialogs/DialogManagerInstaller.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/dialogs/testing/DialogWorld.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/testing/Texts.h"
#include "util/time/IServerTime.h"

namespace PetsView {
namespace {

using namespace std::chrono_literals;
using PetsSystem::SourceType;

// The pets screens as the game composes them, over the six pets on a server clock the test holds.
class PetsScreenWorld : public GameView::Testing::DialogWorld,
                        public GameView::Testing::Texts,
                        public PetsSystem::Testing::PetsWorld {
public:
    // Order matters here: the bindings come first, then the installers that build on them, then
    // the objects that must exist from the start. Dialogs need the layer made at the end.
    PetsScreenWorld() {
        // This switch is static and outlives the world, so the destructor turns it back on for the
        // tests that follow.
        engine::Log::SetConsoleEnabled(false);
        LoadGameTexts();
        UseGameFormatters();
        Stretch(*Screen);
        // Built on the same Collection and Updates that are bound below, so a change made through
        // Grant reaches the objects the container creates.
        Activator = std::make_shared<PetsSystem::PetsActivator>(Collection, Dispatcher, Updates);
        Container.Bind<PetsSystem::PetsCollection>().FromInstance(Collection);
        Container.Bind<PetsSystem::PetsActivator>().FromInstance(Activator);
        Container.Bind<PetsSystem::PetsRewardedVideoSettings>().FromInstance(
            std::make_shared<PetsSystem::PetsRewardedVideoSettings>(
                PetsSystem::PetsInstaller::RewardedVideoSettings));
        // Binds the same interface once for each effect, so together they form a set and do not
        // replace one another.
        for (const auto& effect : PetsViewInstaller::EffectInfos()) {
            Container.Bind<PetsSystem::IPetsEffectInfo>().FromInstance(effect);
        }
        Container.Bind<ProjectUtils::IServerTime>().FromInstance(Time);
        // One instance under both its class and its interface, so that a Post in Refresh reaches
        // the listeners of either.
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Updates);
        Container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(Updates);
        Container.Bind<TextUtils::IFormatContext>().FromInstance(Context);
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
        Container.Install<PetsViewInstaller>();
        Container.Install<GameView::DialogPresenterInstaller>();
        Container.Install<GameView::DialogManagerInstaller>();
        Container.ResolveNonLazy();
        // Has to happen before Open and before any dialog is opened, since both create their
        // objects from registered templates.
        PetsTemplates::Register(Engine->GetTemplates());
        CreateLayer(Container.Resolve<GameView::DefaultDialogPresenter>());
    }
    ~PetsScreenWorld() { engine::Log::SetConsoleEnabled(true); }

    // Grants made before this call decide which page the list starts on, so a test that cares
    // about the starting pet grants it first.
    engine::GameObject* Open() {
        Layer = Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(
            GameView::GameLayerFactory::PathOf(GameView::GameLayer::Pets), Screen);
        Stretch(*Layer);
        // Puts the layer second among the screen's children.
        Layer->SetSiblingIndex(1);
        // Lets the new behaviours start and lay themselves out before a test reads or taps them.
        Tick(2);
        return Layer;
    }
    // Reads the object's own flag only, so a part can count as shown under a hidden parent. As in
    // the helpers below, Open must have run and the path must exist, because neither pointer is
    // checked.
    bool Shows(std::string_view path) const { return Layer->Find(path)->IsActiveSelf(); }
    // Searches below the path as well, so the path may name a panel whose label is a child.
    std::string Text(std::string_view path) const {
        return Layer->Find(path)->GetComponentInChildren<engine::widgets::Text>(true)->GetText();
    }
    std::string Sprite(std::string_view path) const {
        return Layer->Find(path)->GetComponent<engine::widgets::Image>()->GetSprite();
    }
    PetItemBehaviour& Info() const { return *Layer->Find("Info")->GetComponent<PetItemBehaviour>(); }
    // For changes made straight to the model or the clock: the post asks the views to update, and
    // the tick gives them the frame to do it in.
    void Refresh() {
        Updates->Post();
        Tick();
    }
    void Grant(const std::string& name) const { Activator->Activate(name, SourceType::ConsumableIAP); }
    // One video counted at the location, as the rewarded-video flow does after a completed one.
    void Watch(Ads::RewardedVideoLocation location, const std::string& item) {
        // The activator lives for this one call, yet repeated calls add up, because the counts are
        // kept in the objects it is given and not in itself.
        PetsSystem::PetsRewardedVideoMixedRewardActivator(
            Container.Resolve<PetsSystem::PetsRewardedVideoSettings>(), Collection, Activator)
            .Activate(location, item, false);
    }

    // Initialised before the constructor's body runs, which already passes it to the activator.
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Updates =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    // Null until Open. The engine owns the object.
    engine::GameObject* Layer = nullptr;
};

TEST(PetsScreenTest, APetNotOwnedPreviewsItsFirstLevelBehindALock) {
    PetsScreenWorld world;
    world.Open();
    ASSERT_EQ(world.Layer->Find("List/Content")->GetChildCount(), 6);
    // The dog is the first of the six pets and therefore also the page the list opens on when no
    // pet needs food.
    engine::GameObject* dog = world.Layer->Find("List/Content")->GetChild(0);
    EXPECT_TRUE(dog->Find("Lock")->IsActiveSelf());
    // Opaque black turns the picture into an outline, while the sprite below is already the fed
    // dog's.
    EXPECT_EQ(dog->Find("Image")->GetComponent<engine::widgets::Image>()->GetColour(),
              (engine::Rgba{0, 0, 0, 0xFF}));
    EXPECT_EQ(dog->Find("Image")->GetComponent<engine::widgets::Image>()->GetSprite(), "Pets/DogFed");
    EXPECT_EQ(world.Text("Info/Title"), "Dog");
    // The effect shown is the one the pet would have at level 1, although it is not owned.
    EXPECT_EQ(world.Text("Info/Effect"), "+2%\u2764 every month");
    EXPECT_TRUE(world.Shows("Info/Purchase"));
    EXPECT_TRUE(world.Shows("Info/Video"));
    // 70 is the number of videos towards a level, and the count starts at 0.
    EXPECT_EQ(world.Text("Info/Video/Label"), "0/70");
    EXPECT_FALSE(world.Shows("Info/Bowl"));
    EXPECT_FALSE(world.Shows("Info/Feed"));
    EXPECT_FALSE(world.Shows("Info/Timer"));
    EXPECT_FALSE(world.Shows("Panel/Skins")) << "the skins wait for an owned pet";
}

TEST(PetsScreenTest, AHungryPetIsFedFromItsPanelAndCountsDown) {
    PetsScreenWorld world;
    world.Grant("Cat");
    // A feeding lasts twelve hours, so a full day after the grant the cat is certainly hungry.
    world.Time->Advance(24h);
    world.Open();
    EXPECT_EQ(world.Text("Info/RuinedTitle"), "Cat") << "the list opens on the pet that needs food";
    EXPECT_TRUE(world.Shows("Info/RuinedTitle"));
    EXPECT_FALSE(world.Shows("Info/Title"));
    EXPECT_FALSE(world.Shows("Info/Level"));
    EXPECT_FALSE(world.Shows("Info/Purchase"));
    // The food is still waiting in the bowl. After the feeding further down, the bowl is empty.
    EXPECT_EQ(world.Sprite("Info/Bowl"), "pet_bowl_full");
    EXPECT_TRUE(world.Shows("Info/Feed"));
    EXPECT_TRUE(world.Layer->Find("List/Content")->GetChild(1)->Find("Hungry")->IsActiveSelf());

    // The tap below reaches the button as usual; only the missing server time keeps the pet
    // hungry.
    world.Time->SetAvailable(false);
    world.TapAt(*world.Layer->Find("Info/Feed"));
    EXPECT_TRUE(world.Shows("Info/Feed")) << "without server time feeding changes nothing";

    world.Time->SetAvailable(true);
    world.TapAt(*world.Layer->Find("Info/Feed"));
    world.Tick();
    EXPECT_TRUE(world.Shows("Info/Title"));
    EXPECT_EQ(world.Text("Info/Level"), "Level 1");
    EXPECT_TRUE(world.Shows("Info/Timer"));
    // The clock has not moved since the feeding, so the countdown stands at its full length and
    // can be compared exactly.
    EXPECT_EQ(world.Text("Info/Timer"), "12:00:00");
    EXPECT_EQ(world.Sprite("Info/Bowl"), "pet_bowl_empty");
    EXPECT_TRUE(world.Shows("Info/Purchase"));
    EXPECT_TRUE(world.Shows("Info/Video"));
    EXPECT_EQ(world.Text("Info/Effect"), "+2%\u263A every month");
    // The bubble belongs to the icon in the list and not to the info panel, so this shows that
    // feeding updates both.
    EXPECT_FALSE(world.Layer->Find("List/Content")->GetChild(1)->Find("Hungry")->IsActiveSelf());
    EXPECT_TRUE(world.Shows("Panel/Skins"));
    // Compares the first five letters only, which leaves the rest of the description free to
    // change.
    EXPECT_EQ(world.Text("Panel/Details").substr(0, 5), "Purrs");
}

TEST(PetsScreenTest, TheVideoDialogClosesOnlyWhenTheWatchesWrap) {
    PetsScreenWorld world;
    world.Grant("Dog");
    world.Open();
    auto* dialog = world.Container.Resolve<GameView::DialogManager>()->Open<PetVideoDialogBehaviour>(
        PetsTemplates::VideoDialog.Name);
    ASSERT_NE(dialog, nullptr);
    // The adapter presents the pet's level videos as a video item. It is made from the info
    // panel's own item, so both show the same count.
    dialog->SetItem(std::make_shared<PetVideoItemAdapter>(world.Info().GetItem()));
    // Gives the dialog time to finish opening.
    world.Tick(30);
    // One short of the target. Each video is counted before the dialog is told, so OnRewarded sees
    // the new count.
    for (int i = 0; i < 69; ++i) {
        world.Watch(Ads::RewardedVideoLocation::Pet, "Dog");
        dialog->OnRewarded(true);
    }
    world.Refresh();
    ASSERT_NE(world.Screen->GetComponentInChildren<PetVideoDialogBehaviour>(), nullptr)
        << "69 videos keep it open";
    EXPECT_EQ(world.Text("Info/Video/Label"), "69/70");
    EXPECT_EQ(dialog->GetGameObject().Find("Progress")->GetComponent<engine::widgets::Text>()->GetText(),
              "Videos watched: 69");

    // The 70th video takes the count from 69 back to 0 and raises the level, and that return to 0
    // is what closes the dialog.
    world.Watch(Ads::RewardedVideoLocation::Pet, "Dog");
    dialog->OnRewarded(true);
    // Leaves time for the closing to finish. The dialog pointer must not be used after this, as
    // the object may be gone.
    world.Tick(60);
    EXPECT_EQ(world.Screen->GetComponentInChildren<PetVideoDialogBehaviour>(), nullptr);
    world.Refresh();
    EXPECT_EQ(world.PetOf("Dog").Level(), 2u);
    EXPECT_EQ(world.Text("Info/Level"), "Level 2");
    EXPECT_EQ(world.Text("Info/Video/Label"), "0/70");
}

TEST(PetsScreenTest, ASkinEarnedWithThirtyVideosIsWornAndTakenOff) {
    PetsScreenWorld world;
    world.Grant("Dog");
    world.Open();
    // Slot 0 is the police skin. The pointer stays in use through the refreshes below, which
    // update the slot in place.
    engine::GameObject* police = world.Layer->Find("Panel/Skins/Skin0");
    EXPECT_TRUE(police->Find("Lock")->IsActiveSelf());
    EXPECT_TRUE(police->Find("Video")->IsActiveSelf());
    EXPECT_EQ(police->Find("Preview")->GetComponent<engine::widgets::Image>()->GetSprite(),
              "Pets/DogPoliceFed");
    // A skin takes 30 videos and not 70, so 29 leave it one short: counted on the label but not
    // yet collected.
    for (int i = 0; i < 29; ++i) {
        world.Watch(Ads::RewardedVideoLocation::PetSkin, "DogPolice");
    }
    world.Refresh();
    EXPECT_EQ(world.Text("Panel/Skins/Skin0/Video/Label"), "29/30");
    EXPECT_FALSE(world.Collection->IsSkinCollected("DogPolice"));

    world.Watch(Ads::RewardedVideoLocation::PetSkin, "DogPolice");
    world.Refresh();
    EXPECT_TRUE(world.Collection->IsSkinCollected("DogPolice"));
    EXPECT_TRUE(police->Find("Selection")->IsActiveSelf()) << "a collected pet's new skin is worn at once";
    EXPECT_TRUE(police->Find("Unselect")->IsActiveSelf());
    EXPECT_FALSE(police->Find("Lock")->IsActiveSelf());
    // The list's icon changes too, because it draws the pet in the skin it wears.
    EXPECT_EQ(world.Layer->Find("List/Content")
                  ->GetChild(0)
                  ->Find("Image")
                  ->GetComponent<engine::widgets::Image>()
                  ->GetSprite(),
              "Pets/DogPoliceFed");

    world.TapAt(*police->Find("Unselect"));
    world.Tick();
    // Taking the skin off leaves no selection at all, and the skin stays owned, so the slot now
    // offers to select it.
    EXPECT_EQ(world.PetOf("Dog").SelectedSkin(), std::nullopt);
    EXPECT_TRUE(police->Find("Select")->IsActiveSelf());
    EXPECT_FALSE(world.Layer->Find("Panel/Skins/Skin1/Select")->IsActiveSelf())
        << "the glasses are not owned";

    // The dog wears its own skin by now, so the police picture in the dialog can only come from
    // the skin passed as the preview.
    world.TapAt(*police->Find("Preview"));
    world.Tick(30);
    auto* preview = world.Screen->GetComponentInChildren<PetInfoDialogBehaviour>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->m_Icon->GetSprite(), "Pets/DogPoliceFed");
}

TEST(PetsScreenTest, TheSkinsStoreFillsOnlyTheSlotsItHasSkinsFor) {
    PetsScreenWorld world;
    world.Grant("Dog");
    world.Open();
    engine::GameObject* skins = world.Layer->Find("Panel/Skins");
    // The dog has two skins, so a third slot is one too many. It has no widgets either, so filling
    // it also covers a slot whose widget pointers are all null.
    engine::GameObject* extra = skins->CreateChild("Skin2");
    auto* third = extra->AddComponent<PetSkinItemBehaviour>();
    auto* store = skins->GetComponent<PetSkinsStoreBehaviour>();
    store->m_Items.push_back(third);
    store->Set(world.Info().GetItem());
    // The surplus slot ends up without a skin, and the slot before it keeps its own.
    EXPECT_EQ(third->GetSkin(), nullptr);
    EXPECT_EQ(store->m_Items[1]->GetSkin()->Name(), "DogGlasses");
}

TEST(PetsScreenTest, ThePictureOfTheProgressBar) {
    struct Case {
        float Min;
        float Full;
        std::uint32_t Current;
        std::uint32_t Target;
        float Width;
    };
    // In order: an empty bar keeps the minimum, a full one takes the whole width, half gives 12 +
    // 288 / 2 = 156, 2.5 comes out as the whole number 2, and a target of zero falls back to the
    // minimum without dividing.
    const Case cases[] = {
        {12.0f, 300.0f, 0, 70, 12.0f}, {12.0f, 300.0f, 70, 70, 300.0f}, {12.0f, 300.0f, 35, 70, 156.0f},
        {0.0f, 5.0f, 1, 2, 2.0f},      {12.0f, 300.0f, 5, 0, 12.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PetVideoButtonBehaviour::BarWidth(c.Min, c.Full, c.Current, c.Target), c.Width)
            << c.Current << "/" << c.Target;
    }
}

// A partner with nothing but a level to choose. Its category has to equal
// PetInventoryImageBehaviour::Category, or the picture would ignore it.
class MaritalItem final : public GameCore::IInventoryItem {
public:
    explicit MaritalItem(std::uint32_t level) : m_Level(level) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Level() const override { return m_Level; }

private:
    // Stored as members because Name and Category return references, which must outlive the call.
    std::string m_Name = "Partner";
    std::string m_Category = "Marital";
    std::uint32_t m_Level;
};

TEST(PetsScreenTest, TheMainScreensPetAndTheInventorysPlaceholder) {
    PetsScreenWorld world;
    auto inventory = std::make_shared<GameCore::Inventory>();
    world.Container.Bind<GameCore::Inventory>().FromInstance(inventory);
    engine::GameObject* button = world.Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(
        PetsTemplates::ButtonPath, world.Screen);
    ASSERT_NE(button, nullptr);
    engine::GameObject* placeholder = world.Screen->CreateChild("Placeholder");
    auto* image = world.Screen->CreateChild("Image")->AddComponent<PetInventoryImageBehaviour>();
    // The behaviour is added by hand and not created by the container's factory, so the test
    // passes the services in itself.
    image->Init(world.Container.Resolve<IPetViewSource>(), inventory);
    image->m_Target = placeholder;
    world.Tick();
    // 0 stands for an empty inventory. 1 and 5 are the ends of the range that shows the picture,
    // and 6 lies just above it.
    for (const std::uint32_t level : {0u, 1u, 5u, 6u}) {
        // Keeps one partner at most in the inventory, so a level from an earlier round cannot
        // decide the result.
        inventory->Clear();
        if (level > 0) {
            inventory->AddItem(std::make_shared<MaritalItem>(level));
        }
        image->UpdateView(false);
        EXPECT_EQ(placeholder->IsActiveSelf(), level >= 1 && level <= 5) << level;
    }
    engine::GameObject* pet = button->Find("Pet");
    ASSERT_NE(pet, nullptr);
    EXPECT_FALSE(pet->IsActiveSelf());

    inventory->Clear();
    // Level 2 is within the range that shows the placeholder, so when it is hidden below, the goat
    // must be the reason.
    inventory->AddItem(std::make_shared<MaritalItem>(2));
    world.Grant("Goat");
    world.Refresh();
    // Called directly, as in the loop above, so the check does not depend on the placeholder being
    // reached by the refresh.
    image->UpdateView(false);
    EXPECT_TRUE(pet->IsActiveSelf());
    EXPECT_FALSE(placeholder->IsActiveSelf());
    EXPECT_EQ(pet->GetComponent<engine::widgets::Image>()->GetSprite(), "Pets/GoatFed");
    EXPECT_FALSE(pet->Find("Hungry")->IsActiveSelf());
    // One hour past the twelve that a feeding lasts, so the goat has become hungry.
    world.Time->Advance(13h);
    world.Refresh();
    EXPECT_TRUE(pet->Find("Hungry")->IsActiveSelf());
}

}  // namespace
}  // namespace PetsView

namespace PetsView {
namespace {

// Adds nothing to its base, which supplies the offscreen renderer and widget drawing. The separate
// name keeps the picture test apart from those that need no renderer.
class PetsScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

// Set LIFESIM_PETS_SCREENSHOT=<file.png> to keep the picture of the pets screen.
TEST_F(PetsScreenshotTest, AFedDogWithItsSkinsFitsItsTexts) {
    PetsScreenWorld world;
    // Captures the fixture and the world by reference, so it must not be called after either is
    // gone.
    world.Engine->SetRenderer([this, &world] {
        m_Renderer->BeginFrame();
        m_Widgets->Draw(world.Engine->GetScenes());
    });
    world.Grant("Dog");
    // Activating a skin of an owned pet also puts it on, so slot 1 shows its unselect panel while
    // slot 0 still offers videos. The list of parts below relies on both.
    world.Activator->Activate("DogGlasses", SourceType::Ads);
    engine::GameObject* layer = world.Open();
    // Runs a few more frames so that the picture read next shows the settled screen.
    world.Tick(3);
    auto pixels = m_Renderer->ReadPixels();
    // Without the variable nothing is written. The picture is saved before the checks, so it is
    // there to look at even when a text does not fit.
    if (const char* out = std::getenv("LIFESIM_PETS_SCREENSHOT")) {
        engine::render::SavePng(*pixels, out);
    }
    for (const char* part : {"Title", "Info/Title", "Info/Level", "Info/Effect", "Info/Timer", "Info/Video",
                             "Panel/Skins/Skin0/Video", "Panel/Skins/Skin1/Unselect"}) {
        // Adds the part's path to a failure message, since the check is the same line for all of
        // them.
        SCOPED_TRACE(part);
        engine::render::testing::ExpectFits(*layer, *layer->Find(part), *m_Widgets);
    }
    // Drops the function while the world it refers to is still alive, so that nothing draws
    // through it during destruction.
    world.Engine->SetRenderer({});
}

}  // namespace
}  // namespace PetsView
