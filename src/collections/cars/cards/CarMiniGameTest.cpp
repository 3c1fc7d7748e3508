/*
 * Plays the cards game against the settings the installer creates and a server clock moved by
 * hand. A game counts attempts through ReportNewGame, and StartCooldown then begins a wait whose
 * length follows from that count, so the tests call them in this order. Games of one test share
 * the clock: advancing it or making it unavailable touches all of them at once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "collections/CollectionInstaller.h"
#include "collections/cars/cards/CarMiniGame.h"
#include "collections/cars/cards/CarMiniGameSettings.h"
#include "collections/cars/testing/CarsFixtures.h"

namespace GameCollection {
namespace {

using namespace std::chrono;
using platform::TimeSpan;

TimeSpan Seconds(std::int64_t value) {
    return duration_cast<TimeSpan>(seconds(value));
}

class CarMiniGameTest : public testing::Test {
protected:
    CarMiniGame Game(const std::string& car) const { return CarMiniGame(car, Settings, Time); }

    std::shared_ptr<const CarMiniGameSettings> Settings = CollectionInstaller::CreateMiniGameSettings();
    std::shared_ptr<Testing::ManualServerTime> Time = std::make_shared<Testing::ManualServerTime>();
};

TEST_F(CarMiniGameTest, TheSureWinComesAtTheCarsAttemptCount) {
    const struct {
        const char* Car;
        std::uint32_t Attempts;
        bool Winning;
    } cases[] = {
        {"CarsCollection10", 0, true},        {"CarsCollection1", 0, false},
        {"CarsCollection1", 1, true},         {"CarsCollection2", 3, false},
        {"CarsCollection2", 4, true},         {"CarsCollection5", 1000, false},  // no entry: never
        {"NoSuchCar", 4'000'000'000u, false},
    };
    for (const auto& c : cases) {
        CarMiniGame game = Game(c.Car);
        // Small counts are played one by one. For 1000 and 4'000'000'000 the loop stops at 100 and
        // Reset below puts the full count in place.
        for (std::uint32_t i = 0; i < c.Attempts && i < 100; ++i) {
            game.ReportNewGame();
        }
        if (c.Attempts >= 100) {
            game.Reset({c.Car, c.Attempts, 0});
        }
        EXPECT_EQ(game.IsNextGameWinning(), c.Winning) << c.Car << " after " << c.Attempts;
    }
    EXPECT_EQ(Settings->GetGuaranteeWinningAttempt("CarsCollection5"), CarMiniGameSettings::NeverWinning);
}

TEST_F(CarMiniGameTest, TheWaitGrowsByAMinuteWithEveryAttempt) {
    CarMiniGame game = Game("CarsCollection3");
    EXPECT_EQ(game.GetCooldownDuration(), TimeSpan::zero());
    // The first wait is 90 s and each further attempt adds 60 s: 90, 150, 210.
    for (const std::int64_t wait : {90, 150, 210}) {
        game.ReportNewGame();
        game.StartCooldown();
        EXPECT_EQ(game.GetCooldownDuration(), Seconds(wait));
        EXPECT_TRUE(game.IsInCooldown());
        EXPECT_EQ(game.GetRemainCooldown(), Seconds(wait));
        // Moving the clock by exactly the wait already ends it; no extra second is needed.
        Time->Advance(wait);
        EXPECT_FALSE(game.IsInCooldown());
    }
    EXPECT_EQ(Settings->GetCooldownDuration("AnyCar", 3), Seconds(210));
}

TEST_F(CarMiniGameTest, AShortenedWaitEndsSooner) {
    CarMiniGame game = Game("CarsCollection3");
    game.ReportNewGame();
    game.StartCooldown();
    // One attempt gives 90 s, so taking 60 s off leaves 30 s.
    game.ReduceCooldown(Seconds(60));
    EXPECT_EQ(game.GetRemainCooldown(), Seconds(30));
    Time->Advance(30);
    EXPECT_FALSE(game.IsInCooldown());
}

TEST_F(CarMiniGameTest, WithoutServerTimeAStartedWaitRunsAndNoneStarts) {
    CarMiniGame running = Game("CarsCollection3");
    running.ReportNewGame();
    running.StartCooldown();
    Time->Advance(1000);
    Time->Available = false;
    // The 1000 s would have ended the 90 s wait, but with no server time it still counts as
    // running and reports one second left.
    EXPECT_TRUE(running.IsInCooldown());
    EXPECT_EQ(running.GetRemainCooldown(), Seconds(1));

    CarMiniGame idle = Game("CarsCollection4");
    idle.ReportNewGame();
    // A start without server time is dropped, not postponed: no wait appears once the time is
    // back.
    idle.StartCooldown();
    Time->Available = true;
    EXPECT_FALSE(idle.IsInCooldown());
}

TEST_F(CarMiniGameTest, ARestoredWaitIsMeasuredFromTheSavedStart) {
    CarMiniGame game = Game("CarsCollection3");
    game.ReportNewGame();
    game.ReportNewGame();
    game.StartCooldown();
    Time->Advance(50);
    const CarMiniGameState state = game.GetState();
    EXPECT_EQ(state.ItemName, "CarsCollection3");
    EXPECT_EQ(state.AttemptsCount, 2u);
    // The stamp is the moment the wait began, 50 s ago, not the moment the state was taken.
    EXPECT_EQ(state.CooldownStartTimeStamp, Time->Now - 50);

    CarMiniGame restored = Game("CarsCollection3");
    restored.Reset(state);
    EXPECT_EQ(restored.AttemptsCount(), 2u);
    EXPECT_EQ(restored.GetRemainCooldown(), Seconds(100)) << "150 s for two attempts, 50 s gone";

    CarMiniGame noWait = Game("CarsCollection3");
    // Five attempts would mean a wait of 330 s, but a start stamp of 0 says that none is running.
    noWait.Reset({"CarsCollection3", 5, 0});
    EXPECT_FALSE(noWait.IsInCooldown());
    EXPECT_EQ(noWait.GetState().CooldownStartTimeStamp, 0);
    EXPECT_EQ(noWait.AttemptsCount(), 5u);

    // With the 50 s from before, the full 150 s have now passed.
    Time->Advance(100);
    EXPECT_EQ(restored.GetState().CooldownStartTimeStamp, 0) << "an ended wait is not saved";
}

}  // namespace
}  // namespace GameCollection
