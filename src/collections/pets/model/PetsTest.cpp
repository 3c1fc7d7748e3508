/*
 * Runs the pets' model through grants, feeding, resets, saving and loading, with a clock the tests
 * move by hand. A grant enters through the activator or the reward consumer; its effects are read
 * from the collection, the lock and the handler's list of calls. The saver works on the same
 * collection, activator and lock, so a restart or a load shows up in them directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "collections/pets/model/PetsRewardConsumer.h"
#include "collections/pets/save/StateSaver.h"
#include "collections/pets/testing/PetsFixtures.h"
#include "core/items/IItem.h"
#include "frame/save/RestartSettings.h"
#include "frame/save/SaveJson.h"
#include "frame/save/testing/SaveTesting.h"

namespace PetsSystem {
namespace {

using namespace std::chrono_literals;
using SaveSystem::Json;
using SaveSystem::testing::LoadInto;
using SaveSystem::testing::SaveOf;

class PetsTest : public testing::Test, protected Testing::PetsWorld {
protected:
    // Declared before Saver, whose initializer uses it; the collection, activator and lock come
    // from the base, which is built earlier still.
    std::shared_ptr<SaveSystem::VersionInfo> Version = std::make_shared<SaveSystem::VersionInfo>("2.1.0");
    StateSaver Saver{Version, Collection, Activator, PetsLock};
};

TEST_F(PetsTest, TheCollectionHoldsSixPetsInOrderAndTheirTwelveSkinsPetByPet) {
    std::vector<std::string> pets;
    for (const PetPtr& pet : Collection->GetAllPets()) {
        pets.push_back(pet->Name());
    }
    EXPECT_EQ(pets, (std::vector<std::string>{"Dog", "Cat", "Mouse", "Goat", "Goose", "Meerkat"}));
    ASSERT_EQ(Collection->GetAllSkins().size(), 12u);
    EXPECT_EQ(Collection->GetAllSkins()[0]->Name(), "DogPolice");
    EXPECT_EQ(Collection->GetAllSkins()[1]->Name(), "DogGlasses");
    EXPECT_EQ(Collection->GetAllSkins()[11]->Name(), "MeerkatGlasses");
    EXPECT_EQ(Collection->GetSuitablePet("GoosePolice")->Name(), "Goose");
    // Skins match by whole name, so a shared ending such as Police finds no pet.
    EXPECT_EQ(Collection->GetSuitablePet("Police"), nullptr);
}

TEST_F(PetsTest, APermanentGrantCountsOnceAndIsToldOnce) {
    Activator->Activate("Goat", SourceType::NonConsumableIAP);
    // Upgrade refuses this one before the level, the selection or the handlers are touched, so the
    // level stays 1 and one call is recorded.
    Activator->Activate("Goat", SourceType::NonConsumableIAP);
    EXPECT_EQ(PetOf("Goat").Level(), 1u);
    EXPECT_TRUE(PetOf("Goat").HasNonConsumableUpgrade());
    EXPECT_EQ(Handler->Calls, std::vector<std::string>{"Goat 1 NonConsumableIAP"});
    EXPECT_EQ(Collection->GetSelectedPetName(), "Goat");
    EXPECT_TRUE(PetOf("Goat").IsFed());
}

TEST_F(PetsTest, AConsumableLevelIsLostAtANewLifeThePermanentOneStaysAndIsFedAtOnce) {
    Activator->Activate("Cat", SourceType::NonConsumableIAP);
    // A consumable grant has no such limit and adds to the permanent level: 1 becomes 2.
    Activator->Activate("Cat", SourceType::ConsumableIAP);
    EXPECT_EQ(PetOf("Cat").Level(), 2u);
    Activator->Activate("Mouse", SourceType::ConsumableIAP);

    // Outlasts the feeding, so a fed Cat after the restart can only have been fed by the restart.
    Time->Advance(24h);
    ASSERT_FALSE(PetOf("Cat").IsFed());
    Saver.Restart({});
    EXPECT_EQ(PetOf("Cat").Level(), 1u);
    EXPECT_TRUE(PetOf("Cat").IsFed());
    EXPECT_EQ(PetOf("Mouse").Level(), 0u);
    EXPECT_FALSE(PetOf("Mouse").IsFed());
    EXPECT_EQ(Collection->GetSelectedPetName(), std::nullopt);
}

TEST_F(PetsTest, ASkinOfAPetNotCollectedIsKeptButNotDressed) {
    // Told under Dog's name although Dog is still at level 0. Collecting Dog later does not put
    // the skin on.
    Activator->Activate("DogPolice", SourceType::ConsumableIAP);
    EXPECT_TRUE(Collection->IsSkinCollected("DogPolice"));
    EXPECT_EQ(PetOf("Dog").SelectedSkin(), std::nullopt);
    EXPECT_FALSE(PetOf("Dog").IsFed());
    EXPECT_EQ(Handler->Calls, std::vector<std::string>{"skin Dog DogPolice ConsumableIAP"});

    // Of a collected pet, it is dressed and the pet fed; a second grant does nothing.
    Activator->Activate("Dog", SourceType::Ads);
    // Past the twelve hours that Dog's own grant started, so the fed state below comes from the
    // skin's grant.
    Time->Advance(13h);
    Activator->Activate("DogGlasses", SourceType::Ads);
    Activator->Activate("DogGlasses", SourceType::NonConsumableIAP);
    EXPECT_EQ(PetOf("Dog").SelectedSkin(), "DogGlasses");
    EXPECT_TRUE(PetOf("Dog").IsFed());
    EXPECT_FALSE(Collection->GetSkin("DogGlasses")->IsNonConsumable());
    // DogPolice, Dog and the first DogGlasses; the repeat is not told.
    EXPECT_EQ(Handler->Calls.size(), 3u);
}

TEST_F(PetsTest, ANameThatIsNoPetOrSkinGrantsNothing) {
    Activator->Activate("Parrot", SourceType::NonConsumableIAP);
    Activator->Activate("Police", SourceType::Ads);
    EXPECT_FALSE(Collection->HasCollectedItems());
    EXPECT_TRUE(Handler->Calls.empty());
}

TEST_F(PetsTest, AnItemRewardGrantsItsPetOrSkinPermanentlyWhenItIsNonConsumable) {
    PetsRewardConsumer consumer(Activator);
    // Consume is protected in the concrete class, so the call goes through the interface.
    RewardSystem::IRewardConsumer& asConsumer = consumer;
    asConsumer.Consume(RewardSystem::ItemReward("Goose", true));
    asConsumer.Consume(RewardSystem::ItemReward("Goose"));
    asConsumer.Consume(RewardSystem::ItemReward("GoosePolice"));
    // Belongs to neither pets nor skins, so the activator finds nothing and no call is recorded.
    asConsumer.Consume(RewardSystem::ItemReward("HouseCollection1", true));
    EXPECT_EQ(Handler->Calls, (std::vector<std::string>{"Goose 1 NonConsumableIAP", "Goose 2 ConsumableIAP",
                                                        "skin Goose GoosePolice ConsumableIAP"}));
    EXPECT_EQ(PetOf("Goose").SelectedSkin(), "GoosePolice");
}

TEST_F(PetsTest, AFeedingLastsTwelveHoursFromTheLastOne) {
    Activator->Activate("Cat", SourceType::ConsumableIAP);
    EXPECT_EQ(PetOf("Cat").GetFedRemainTime(), std::chrono::duration_cast<platform::TimeSpan>(12h));
    Time->Advance(5h);  // 15:00
    // Replaces the feeding of 10:00 instead of adding to it: the end moves from 22:00 to 03:00.
    Activator->Feed("Cat");
    Time->Advance(11h + 59min);  // 02:59 the next day
    EXPECT_TRUE(PetOf("Cat").IsFed());
    EXPECT_EQ(PetOf("Cat").GetTimeSinceFeeding(),
              std::chrono::duration_cast<platform::TimeSpan>(11h + 59min));
    // At exactly twelve hours the remaining time is zero, and being fed needs more than zero.
    Time->Advance(1min);  // 03:00
    EXPECT_FALSE(PetOf("Cat").IsFed());
}

TEST_F(PetsTest, WithoutTheServerClockAGrantRaisesTheLevelButFeedsNothing) {
    Time->SetAvailable(false);
    Activator->Activate("Dog", SourceType::ConsumableIAP);
    // Fails like the feeding inside the grant; neither attempt is remembered, so Dog needs a new
    // one once the clock is back.
    Activator->Feed("Dog");
    EXPECT_EQ(PetOf("Dog").Level(), 1u);
    EXPECT_FALSE(PetOf("Dog").Timer().WasActivated());
    Time->SetAvailable(true);
    Activator->Feed("Dog");
    EXPECT_TRUE(PetOf("Dog").IsFed());
}

TEST_F(PetsTest, TheLockOpensWithAPartnerOnly) {
    Unlocker unlocker(PetsLock, "Marital");
    struct Item final : GameCore::IItem {
        explicit Item(std::string category) : Text(std::move(category)) {}
        const std::string& Name() const override { return Text; }
        const std::string& Category() const override { return Text; }
        std::string Text;
    };
    unlocker.Activate(std::make_shared<Item>("Lovers"));
    EXPECT_FALSE(PetsLock->IsUnlocked());
    unlocker.Activate(std::make_shared<Item>("Marital"));
    EXPECT_TRUE(PetsLock->IsUnlocked());
}

TEST_F(PetsTest, TheRecordListsOwnedOrWatchedPetsAndSkinsAndLoadsBack) {
    Activator->Activate("Cat", SourceType::NonConsumableIAP);
    Activator->Activate("CatGlasses", SourceType::NonConsumableIAP);
    // Watched videos alone are enough to put an uncollected pet or skin in the record.
    PetOf("Goose").SetAdsWatched(5);
    Collection->GetSkin("MeerkatPolice")->SetAdsWatched(3);
    PetsLock->SetUnlocked(true);
    const Json saved = SaveOf(Saver);
    // Entries follow the collection's order, and pets with nothing to tell, such as Dog, are left
    // out. Cat's stamp is the clock's unmoved start; Goose was never fed and gets the earliest
    // stamp.
    EXPECT_EQ(saved, Json::parse(R"({"Pets": {
        "Pets": [{"Name": "Cat", "Skin": "CatGlasses", "Level": 1, "FeedTimeStamp": 1704103200,
                  "HasNonConsumableUpgrade": true, "AdsWatched": 0},
                 {"Name": "Goose", "Skin": null, "Level": 0, "FeedTimeStamp": -62135596800,
                  "HasNonConsumableUpgrade": false, "AdsWatched": 5}],
        "Skins": [{"Name": "CatGlasses", "IsCollected": true, "IsNonConsumable": true, "AdsWatched": 0},
                  {"Name": "MeerkatPolice", "IsCollected": false, "IsNonConsumable": false, "AdsWatched": 3}],
        "SelectedPet": "Cat", "IsUnlocked": true}})"));

    // Drops the selection, the worn skin and the watched counts, so finding them again proves that
    // the load brought them back.
    Saver.Restart({});
    LoadInto(Saver, saved);
    EXPECT_EQ(SaveOf(Saver), saved);
    EXPECT_TRUE(PetOf("Cat").IsFed());
    EXPECT_FALSE(PetOf("Goose").Timer().WasActivated());
}

TEST_F(PetsTest, ALoadStartsCleanAndSkipsWhatItDoesNotKnow) {
    // Set before the load, to show that even a permanent grant gives way to the record.
    Activator->Activate("Dog", SourceType::NonConsumableIAP);
    PetsLock->SetUnlocked(true);
    // Parrot is unknown as a pet and as the selection, and ParrotPolice as a skin; they are
    // skipped without stopping the rest.
    LoadInto(Saver, Json::parse(R"({"Pets": {
        "Pets": [{"Name": "Parrot", "Level": 4},
                 {"Name": "Goat", "Level": 0, "HasNonConsumableUpgrade": true, "FeedTimeStamp": -62135596800},
                 {"Name": "Mouse", "Level": 2, "FeedTimeStamp": 9223372036854775807}],
        "Skins": [{"Name": "ParrotPolice", "IsCollected": true}],
        "SelectedPet": "Parrot"}})"));
    EXPECT_EQ(PetOf("Dog").Level(), 0u);
    EXPECT_FALSE(PetsLock->IsUnlocked());
    // A permanent level of 0 counts as 1; the earliest stamp is never fed.
    EXPECT_EQ(PetOf("Goat").Level(), 1u);
    EXPECT_FALSE(PetOf("Goat").Timer().WasActivated());
    // A stamp beyond the clock's dates is held to them, not overflowed.
    EXPECT_TRUE(PetOf("Mouse").IsFed());
    EXPECT_EQ(Collection->GetSelectedPetName(), std::nullopt);
    EXPECT_FALSE(Collection->HasCollectedSkins());

    // An empty record also clears the pets loaded above, the permanent Goat included.
    LoadInto(Saver, Json::parse(R"({})"));
    EXPECT_FALSE(Collection->HasCollectedItems());
}

TEST_F(PetsTest, ASaveOlderThanOneNineReadsTheOldRecordAsPermanentGrants) {
    // The old form has no levels or flags: being listed is enough. Pets become level 1 and skins
    // permanent, and GooseGlasses counts although Goose is not listed.
    const Json old = Json::parse(R"({"Version": "1.8.5", "Pets": {
        "CollectedPets": [{"Name": "Dog", "Skin": "DogPolice", "FeedTimeStamp": 1704103200},
                          {"Name": "Meerkat", "Skin": null, "FeedTimeStamp": -62135596800}],
        "CollectedSkins": ["DogPolice", "GooseGlasses"], "SelectedPet": "Meerkat", "IsUnlocked": true}})");
    ASSERT_TRUE(Saver.CanLoad(SaveSystem::JsonReadValueContainer(old)));
    LoadInto(Saver, old);
    EXPECT_EQ(PetOf("Dog").Level(), 1u);
    EXPECT_TRUE(PetOf("Dog").HasNonConsumableUpgrade());
    EXPECT_EQ(PetOf("Dog").SelectedSkin(), "DogPolice");
    EXPECT_TRUE(PetOf("Dog").IsFed());
    EXPECT_EQ(PetOf("Meerkat").Level(), 1u);
    EXPECT_FALSE(PetOf("Meerkat").Timer().WasActivated());
    EXPECT_TRUE(Collection->GetSkin("GooseGlasses")->IsNonConsumable());
    EXPECT_EQ(Collection->GetSelectedPetName(), "Meerkat");
    EXPECT_TRUE(PetsLock->IsUnlocked());

    // From "1.9.0" on, the record is read in the new form only.
    Json newer = old;
    // Same contents, new version: the lists sit under the old keys, so the new form finds no pets
    // or skins.
    newer["Version"] = "1.9.0";
    LoadInto(Saver, newer);
    EXPECT_FALSE(Collection->HasCollectedItems());
}

TEST_F(PetsTest, ANewLifeKeepsOnlyThePermanentSkins) {
    Activator->Activate("Dog", SourceType::ConsumableIAP);
    Activator->Activate("DogPolice", SourceType::ConsumableIAP);
    Activator->Activate("DogGlasses", SourceType::NonConsumableIAP);
    Collection->GetSkin("CatPolice")->SetAdsWatched(7);
    Saver.Restart({});
    EXPECT_FALSE(Collection->IsSkinCollected("DogPolice"));
    EXPECT_TRUE(Collection->IsSkinCollected("DogGlasses"));
    EXPECT_EQ(Collection->GetSkin("CatPolice")->AdsWatched(), 0u);
    // DogGlasses stays owned but is taken off, because a reset clears the worn skin of any pet.
    EXPECT_EQ(PetOf("Dog").SelectedSkin(), std::nullopt);
}

}  // namespace
}  // namespace PetsSystem
