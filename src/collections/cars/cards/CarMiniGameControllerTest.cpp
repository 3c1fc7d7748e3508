/*
 * Plays the car cards game without its engine: InitGame opens a game, FinishGame acts as its end,
 * and the clock is moved by hand. The controller and the tests share Data, so what the controller
 * writes there is what a test reads. The waits come from
 * CollectionInstaller::CreateMiniGameSettings, so the seconds expected here follow those settings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "collections/CollectionInstaller.h"
#include "collections/cars/cards/CarMiniGameController.h"
#include "collections/cars/model/CollectionDispatcher.h"
#include "collections/cars/testing/CarsFixtures.h"
#include "minigames/hub/GamesNames.h"

namespace GameCollection {
namespace {

using namespace std::chrono;

// Cuts off any fraction of a second, so the checks compare whole seconds.
std::int64_t SecondsOf(platform::TimeSpan span) {
    return duration_cast<seconds>(span).count();
}

class CarMiniGameControllerTest : public testing::Test {
protected:
    // The engine ends a game: its data is reset and the events go out.
    void FinishGame() {
        // The reset has to come before the event, because the controller answers the event by
        // writing IsNextGameWinning into this data and a later reset would undo that. The false
        // for a lost game changes nothing, as the handler ignores the result.
        Data->Reset();
        Events.OnGameFinished(MiniGames::GamesNames::TwoCardsCar, false);
    }
    ItemPtr Car(const char* name) const { return Collection->GetItem(std::string_view(name)); }

    std::shared_ptr<Testing::ManualServerTime> Time = std::make_shared<Testing::ManualServerTime>();
    std::shared_ptr<CarCardsData> Data = std::make_shared<CarCardsData>();
    // Built from Data and Time and then used by Events, so these members have to stay in this
    // order.
    std::shared_ptr<CarMiniGameController> Controller =
        std::make_shared<CarMiniGameController>(CollectionInstaller::CreateMiniGameSettings(), Data, Time);
    CarMiniGameControllerCardsEventsHandler Events{Controller};
    std::shared_ptr<CarsCollection> Collection = Testing::SmallCollection();
};

TEST_F(CarMiniGameControllerTest, TheFirstGameIsFairThenAWaitAndTheSecondGameIsWon) {
    Controller->InitGame(Car("CarsCollection1"));
    EXPECT_TRUE(Data->IsAdWatched);
    // The flag is taken while the count is still 0, and the attempt is counted afterwards. When
    // the game ends the count is 1, which is enough for the flag to become true.
    EXPECT_FALSE(Data->IsNextGameWinning);
    EXPECT_EQ(Data->CarName, "CarsCollection1");
    EXPECT_EQ(Controller->GetGame("CarsCollection1").AttemptsCount(), 1u);

    FinishGame();
    EXPECT_TRUE(Controller->IsInCooldown());
    EXPECT_EQ(SecondsOf(Controller->GetRemainCooldown()), 90);
    EXPECT_TRUE(Data->IsNextGameWinning);
    // Opening it again while it waits starts nothing.
    Controller->InitGame(Car("CarsCollection1"));
    EXPECT_FALSE(Data->IsAdWatched);

    Time->Advance(90);
    Controller->InitGame(Car("CarsCollection1"));
    EXPECT_TRUE(Data->IsAdWatched);
    EXPECT_TRUE(Data->IsNextGameWinning);
    FinishGame();
    // Two games are counted by now, so the wait is 150 seconds instead of the 90 after the first.
    EXPECT_EQ(SecondsOf(Controller->GetRemainCooldown()), 150);

    Time->Advance(150);
    // The third game starts from the engine's start panel.
    Controller->InitGame(Car("CarsCollection1"));
    // InitGame has just counted a third attempt as a free game. Clearing the data and sending a
    // start event adds one more, which is why 4 is expected below.
    Data->Reset();
    Data->CarName = "CarsCollection1";
    Events.OnGameStarted(MiniGames::GamesNames::TwoCardsCar);
    Events.OnGameStarted(MiniGames::GamesNames::TwoCardsCoins);
    EXPECT_EQ(Controller->GetGame("CarsCollection1").AttemptsCount(), 4u);
    // The end of a coins game must not start the car's wait, so the car is still free to play.
    Events.OnGameFinished(MiniGames::GamesNames::TwoCardsCoins, true);
    EXPECT_FALSE(Controller->IsInCooldown());
    FinishGame();
    EXPECT_EQ(SecondsOf(Controller->GetCooldownDuration()), 270);
}

TEST_F(CarMiniGameControllerTest, TheThirdGamesEndWaitsThreeAndAHalfMinutes) {
    for (int game = 1; game <= 3; ++game) {
        Controller->InitGame(Car("CarsCollection2"));
        ASSERT_TRUE(Data->IsAdWatched) << game;
        FinishGame();
        // The clock stands still after the third game, so its wait is read in full.
        if (game < 3) {
            Time->Advance(SecondsOf(Controller->GetRemainCooldown()));
        }
    }
    EXPECT_EQ(SecondsOf(Controller->GetRemainCooldown()), 210);
}

TEST_F(CarMiniGameControllerTest, AnotherCarAbandonsTheGameUnderWayAndTheSameCarAddsNoAttempt) {
    Controller->InitGame(Car("CarsCollection1"));
    // The level stands for progress in a game under way: it survives opening the same car again
    // and falls to 0 when another car is chosen.
    Data->CurrentLevel = 2;
    Controller->InitGame(Car("CarsCollection1"));
    EXPECT_EQ(Controller->GetGame("CarsCollection1").AttemptsCount(), 1u);
    EXPECT_EQ(Data->CurrentLevel, 2);
    Controller->InitGame(Car("CarsCollection2"));
    EXPECT_EQ(Data->CurrentLevel, 0);
    EXPECT_EQ(Data->CarName, "CarsCollection2");
    EXPECT_EQ(Controller->GetGame("CarsCollection2").AttemptsCount(), 1u);
}

TEST_F(CarMiniGameControllerTest, WithoutServerTimeNoWaitStarts) {
    // StartCooldown does nothing without server time, so the next game can begin at once instead
    // of being blocked.
    Time->Available = false;
    Controller->InitGame(Car("CarsCollection1"));
    FinishGame();
    EXPECT_FALSE(Controller->IsInCooldown());
    Controller->InitGame(Car("CarsCollection1"));
    EXPECT_TRUE(Data->IsAdWatched);
}

TEST_F(CarMiniGameControllerTest, ASavedWaitGoesOnAndANewLifeForgetsEveryCar) {
    CarMiniGameControllerSaveHandler saver(Controller);
    // One attempt means a wait of 90 seconds, and it began 60 seconds ago, so 30 remain. The zero
    // start of the second car means no wait, so opening it begins a game and raises its count from
    // 3 to 4.
    const auto saved = SaveSystem::Json::parse(R"({"CarsCollectionCardsGame": {"Items": [
        {"ItemName": "CarsCollection1", "AttemptsCount": 1, "CooldownStartTimeStamp": )" +
                                               std::to_string(Time->Now - 60) + R"(},
        {"ItemName": "CarsCollection2", "AttemptsCount": 3, "CooldownStartTimeStamp": 0}]}})");
    Testing::LoadInto(saver, saved);
    Controller->InitGame(Car("CarsCollection1"));
    EXPECT_FALSE(Data->IsAdWatched);
    EXPECT_EQ(SecondsOf(Controller->GetRemainCooldown()), 30);
    Controller->InitGame(Car("CarsCollection2"));
    EXPECT_TRUE(Data->IsAdWatched);
    EXPECT_EQ(Controller->GetGame("CarsCollection2").AttemptsCount(), 4u);
    const auto record = Testing::SaveOf(saver).at("CarsCollectionCardsGame").at("Items");
    ASSERT_EQ(record.size(), 2u);
    // The start is saved as it was loaded, so saving again in the middle of a wait does not
    // lengthen it.
    EXPECT_EQ(record.at(0).at("CooldownStartTimeStamp"), Time->Now - 60);

    // Hard mode without bankruptcy is passed to show that even this kind of restart keeps no
    // record.
    saver.Restart(Testing::NewLife(true, false));
    EXPECT_TRUE(Testing::SaveOf(saver).at("CarsCollectionCardsGame").at("Items").empty());
    EXPECT_TRUE(Data->CarName.empty());
}

TEST_F(CarMiniGameControllerTest, TheMostFailedAttemptsCountOnlyCarsStillToBeWon) {
    CarMiniGameInfo info(Controller, Collection);
    EXPECT_EQ(info.GetMaxFailedAttemptsCount(), 0u);
    // The 9 belongs to a car the collection does not have and the 7 to one collected on the next
    // line, so 3 is the highest that counts.
    Controller->Reset({{"CarsCollection1", 7, 0}, {"CarsCollection2", 3, 0}, {"NoSuchCar", 9, 0}});
    Car("CarsCollection1")->Set(Status::Collected);
    EXPECT_EQ(info.GetMaxFailedAttemptsCount(), 3u);
}

TEST_F(CarMiniGameControllerTest, AWonGameCollectsItsCarOnceAsAReward) {
    auto dispatcher = std::make_shared<CollectionDispatcher>();
    std::vector<std::string> journal;
    dispatcher->AddHandler(std::make_shared<Testing::RecordingHandler>("cars", journal));
    auto activator = std::make_shared<CarsCollectionActivator>(Collection, dispatcher, nullptr);
    RewardCarProcessor reward(nullptr, Controller, activator, nullptr);
    // No car has been chosen yet, so the reward gives nothing and the journal stays empty.
    reward.OnReward();
    EXPECT_TRUE(journal.empty());
    Controller->InitGame(Car("CarsCollection3"));
    reward.OnReward();
    // The second call finds the car already collected, so the journal keeps a single entry.
    reward.OnReward();
    EXPECT_EQ(journal, (std::vector<std::string>{"cars collected CarsCollection3 2"}));
    EXPECT_TRUE(Car("CarsCollection3")->IsCollected());
}

TEST_F(CarMiniGameControllerTest, ASpeedUpShortensTheWaitOfTheCarBeingPlayed) {
    CarMiniGameSpeedUpInfo speedUp(Controller);
    EXPECT_EQ(speedUp.Location(), Ads::RewardedVideoLocation::TwoCardsCar);
    Controller->InitGame(Car("CarsCollection1"));
    FinishGame();
    // The wait drops from 90 to 30 seconds. The total stays at 90 because it is worked out from
    // the attempt count, not from the running timer.
    speedUp.SpeedUp("", duration_cast<platform::TimeSpan>(seconds(60)));
    const auto [remain, total] = speedUp.GetRemainAndTotalDuration("");
    EXPECT_EQ(SecondsOf(remain), 30);
    EXPECT_EQ(SecondsOf(total), 90);
}

}  // namespace
}  // namespace GameCollection
