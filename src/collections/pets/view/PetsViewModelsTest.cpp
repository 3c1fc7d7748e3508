/*
 * Checks the view models against a small pets world whose clock moves only when a test advances
 * it. Tests change the world through the activator, the collection or the pet itself, then read
 * the result through the items, selector, adapters and formatters. Each test builds its own world,
 * so no ownership, feeding or selection carries over. Fed times are 12 hours here, which is where
 * the 12 and 24 hour steps come from.
 */
#include "collections/pets/view/PetsViewModels.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "collections/pets/PetsInstaller.h"
#include "collections/pets/testing/PetsFixtures.h"
#include "collections/pets/view/PetsViewInstaller.h"
#include "shell/testing/Texts.h"

namespace PetsView {
namespace {

using namespace std::chrono_literals;
using PetsSystem::SourceType;

// The six pets with the screens' models over them, on the game's English texts.
struct PetsScreenModels : PetsSystem::Testing::PetsWorld {
    // Runs after the members below are built, so Items already holds the localization when the
    // texts are loaded; a model that copied its texts in its constructor would miss them.
    PetsScreenModels() {
        Texts.LoadGameTexts();
        Texts.UseGameFormatters();
    }

    // Members are built in the order written: Items uses both Texts and Selector, so it has to
    // stay below them.
    GameView::Testing::Texts Texts;
    std::shared_ptr<PetSelector> Selector = std::make_shared<PetSelector>(Collection);
    std::shared_ptr<PetItemsList> Items = PetsViewInstaller::CreatePetItems(
        Selector, Collection, Texts.Localization, PetsSystem::PetsInstaller::RewardedVideoSettings,
        PetsViewInstaller::EffectInfos());

    // Dereferences the lookup directly, so the name must be one of the listed pets.
    PetItem& Item(const std::string& name) const { return *Items->GetItem(name); }
    // The first grant gives the pet at level 1 and fed; each further one adds a level, so two
    // grants make level 2.
    void Grant(const std::string& name) const { Activator->Activate(name, SourceType::ConsumableIAP); }
};

TEST(PetItemTest, StateFollowsTheFeedingOnTheServerClock) {
    PetsScreenModels world;
    EXPECT_EQ(world.Item("Dog").GetState(), PetItemState::Locked);
    EXPECT_EQ(world.Item("Dog").GetMood(), Mood::Fed);
    EXPECT_EQ(world.Item("Dog").GetEffectLevel(), 1u) << "a pet not owned previews its first level";

    world.Grant("Dog");
    EXPECT_EQ(world.Item("Dog").GetState(), PetItemState::Fed);
    EXPECT_EQ(world.Item("Dog").GetFedRemainTime(), std::chrono::duration_cast<platform::TimeSpan>(12h));
    world.Grant("Dog");
    EXPECT_EQ(world.Item("Dog").GetEffectLevel(), 2u);

    // One minute past the fed time: no longer Fed, not yet Hungry.
    world.Time->Advance(12h + 1min);
    EXPECT_EQ(world.Item("Dog").GetState(), PetItemState::Neutral);
    EXPECT_EQ(world.Item("Dog").GetMood(), Mood::Neutral);
    EXPECT_EQ(world.Item("Dog").GetEffectLevel(), 0u) << "an unfed pet gives nothing";

    // Brings the total to exactly 24 hours (12h + 1min + 12h - 1min), twice the fed time, which
    // shows that the limit itself already counts as Hungry.
    world.Time->Advance(12h - 1min);
    EXPECT_EQ(world.Item("Dog").GetState(), PetItemState::Hungry);
    EXPECT_EQ(world.Item("Dog").GetView(), (PetView{"Dog", std::nullopt, Mood::Hungry}));
}

TEST(PetItemTest, EffectTextsFollowTheTable) {
    PetsScreenModels world;
    struct Case {
        std::string Pet;
        std::uint32_t Levels;
        std::string Key;
        std::string Text;
    };
    // Levels is the number of grants, so the expected text holds the effect at that level: three
    // for the Goose give +3, two for the Dog give +4%.
    const std::vector<Case> cases = {
        {"Goose", 3, "Formats/PetYearEffect", "+3 \u22A1 every year"},
        {"Dog", 2, "Formats/PetMonthEffect", "+4%\u2764 every month"},
        {"Meerkat", 1, "Formats/PetPeriodEffect", "+1\u2605 every 10 years"},
    };
    for (const Case& test : cases) {
        for (std::uint32_t i = 0; i < test.Levels; ++i) {
            world.Grant(test.Pet);
        }
        EXPECT_EQ(world.Item(test.Pet).GetFormattedEffect(), test.Text) << test.Pet;
    }
    // One year has its own wording; 120 months is a whole number of years too, but takes the
    // general one.
    EXPECT_EQ(EffectFormatter::FormatKey(12), "Formats/PetYearEffect");
    EXPECT_EQ(EffectFormatter::FormatKey(120), "Formats/PetPeriodEffect");
    // Goat and Mouse are never granted, so these are first-level previews, and only the fragment
    // that matters is checked.
    EXPECT_NE(world.Item("Goat").GetFormattedEffect().find("10 years"), std::string::npos)
        << world.Item("Goat").GetFormattedEffect();
    EXPECT_NE(world.Item("Mouse").GetFormattedEffect().find("\uFF04"), std::string::npos);
}

TEST(PetSelectorTest, APetThatNeedsFoodComesFirst) {
    PetsScreenModels world;
    EXPECT_EQ(world.Selector->GetSelectedPet(), std::nullopt);
    EXPECT_EQ(world.Items->GetSelectedItemIndex(), 0);
    EXPECT_FALSE(world.Selector->HasPet());

    world.Selector->SelectPet("Goat");
    EXPECT_EQ(world.Collection->GetSelectedPetName(), std::nullopt) << "a pet not owned is not selected";

    // The Cat goes 13 hours without food, past its 12, before the Dog arrives. Granting the Dog
    // also selects it in the collection, which sets the two answers against each other.
    world.Grant("Cat");
    world.Time->Advance(13h);
    world.Grant("Dog");
    EXPECT_EQ(world.Collection->GetSelectedPetName(), "Dog");
    EXPECT_EQ(world.Selector->GetSelectedPet(), "Cat") << "the selected dog is fed, the cat is not";
    EXPECT_EQ(world.Items->GetSelectedItemIndex(), 1);

    world.Activator->Feed("Cat");
    EXPECT_EQ(world.Selector->GetSelectedPet(), "Dog") << "every owned pet fed: the selected one";
    // Position 1 is the Cat, as the index check above showed. Both pets are fed by now, so the
    // selection decides.
    world.Items->SelectItem(1);
    EXPECT_EQ(world.Selector->GetSelectedPet(), "Cat");

    world.Collection->Reset(true);
    // SetLevel makes the pets owned without selecting them, which Grant would do. Both are then
    // fed so that hunger does not decide. The Mouse wins although the Goose was set first: "first"
    // means the collection's order, not the order of getting them.
    world.Collection->GetPet("Goose")->SetLevel(1, false);
    world.Collection->GetPet("Mouse")->SetLevel(1, false);
    world.Activator->Feed("Goose");
    world.Activator->Feed("Mouse");
    EXPECT_EQ(world.Selector->GetSelectedPet(), "Mouse") << "none selected: the first owned pet";
}

TEST(SkinItemTest, SelectingAndUnselecting) {
    PetsScreenModels world;
    // No dispatcher is given, which shows that the items work without one.
    SkinItemsList skins(world.Collection,
                        {std::make_shared<SkinItem>("DogPolice", nullptr, world.Collection, 30),
                         std::make_shared<SkinItem>("DogGlasses", nullptr, world.Collection, 30)});
    SkinItem& police = *skins.GetSkin("DogPolice");
    SkinItem& glasses = *skins.GetSkin("DogGlasses");
    EXPECT_EQ(police.GetState(), SkinItemState::Locked);

    // The pet comes first, then its skins. Each new skin is put on at once, so the glasses,
    // activated last, are worn and the police outfit is Idle.
    world.Grant("Dog");
    world.Activator->Activate("DogPolice", SourceType::Ads);
    world.Activator->Activate("DogGlasses", SourceType::Ads);
    EXPECT_EQ(glasses.GetState(), SkinItemState::Selected);
    EXPECT_EQ(police.GetState(), SkinItemState::Idle);

    police.Unselect();
    EXPECT_EQ(world.PetOf("Dog").SelectedSkin(), "DogGlasses")
        << "undressing a skin not worn changes nothing";
    police.Select();
    EXPECT_EQ(police.GetState(), SkinItemState::Selected);
    EXPECT_EQ(glasses.GetState(), SkinItemState::Idle);
    police.Unselect();
    EXPECT_EQ(world.PetOf("Dog").SelectedSkin(), std::nullopt);

    ASSERT_EQ(skins.GetSuitableSkins("Dog").size(), 2u);
    // By name DogGlasses would come first, so this proves that the pet's order is used and not the
    // map's.
    EXPECT_EQ(skins.GetSuitableSkins("Dog")[0]->Name(), "DogPolice");
    EXPECT_TRUE(skins.GetSuitableSkins("Cat").empty()) << "names without an item are left out";
    // Horse is not among the pets; an unknown name gives an empty list too.
    EXPECT_TRUE(skins.GetSuitableSkins("Horse").empty());
}

TEST(VideoItemTest, RequestsAndDialogTexts) {
    PetsScreenModels world;
    auto skin = std::make_shared<SkinItem>("CatGlasses", nullptr, world.Collection, 30);
    const PetVideoItemAdapter pet(world.Items->GetItem("Cat"));
    const PetSkinVideoItemAdapter skinVideo(world.Items->GetItem("Cat"), skin);
    // Set after the adapters were made, so the 69 below also proves that they read the pet live.
    world.PetOf("Cat").SetAdsWatched(69);

    EXPECT_EQ(pet.GetVideoRequest().Location, Ads::RewardedVideoLocation::Pet);
    EXPECT_EQ(pet.GetVideoRequest().Item, "Cat");
    EXPECT_EQ(skinVideo.GetVideoRequest().Location, Ads::RewardedVideoLocation::PetSkin);
    EXPECT_EQ(skinVideo.GetVideoRequest().Item, "CatGlasses");
    EXPECT_EQ(skinVideo.GetTitle(), "Cat") << "a skin's video names its pet";

    const auto formatter = PetsViewInstaller::CreateVideoDialogInfoFormatter(world.Texts.Localization);
    EXPECT_EQ(formatter.GetProgressMessage(pet), "Videos watched: 69");
    EXPECT_EQ(VideoDialogInfoFormatter::PrintTargetValue(pet), "70");
    EXPECT_EQ(formatter.GetInfoMessage(pet), "Cat: watch 70 videos to gain a level");
    // The 30 is the target given to the skin item above, while the title is still the pet's.
    EXPECT_EQ(formatter.GetInfoMessage(skinVideo), "Cat: watch 30 videos to unlock this outfit");
}

TEST(PetsMarkersInfoTest, OnWhileAnOwnedPetIsNotFed) {
    PetsScreenModels world;
    const PetsMarkersInfo markers(world.Collection);
    EXPECT_FALSE(markers.HasHungryPets()) << "no pet";
    world.Grant("Goose");
    EXPECT_FALSE(markers.HasHungryPets());
    // Exactly the fed time, with no minute added: the marker is on at the limit itself.
    world.Time->Advance(12h);
    EXPECT_TRUE(markers.HasHungryPets());
    world.Activator->Feed("Goose");
    EXPECT_FALSE(markers.HasHungryPets());
}

TEST(PetSpriteAtlasTest, PicturesAreNamedBySkinOrSpeciesAndMood) {
    const PetSpriteAtlas atlas("Pets");
    EXPECT_EQ(atlas.GetSprite({"Dog", std::nullopt, Mood::Fed}), "Pets/DogFed");
    // Neutral has no picture of its own and shares the fed one.
    EXPECT_EQ(atlas.GetSprite({"Dog", std::nullopt, Mood::Neutral}), "Pets/DogFed");
    EXPECT_EQ(atlas.GetSprite({"Dog", "DogPolice", Mood::Hungry}), "Pets/DogPoliceHungry");
}

}  // namespace
}  // namespace PetsView
