#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "platform/testing/TempFolder.h"
#include "util/layout/ISafeArea.h"
#include "util/time/IServerTime.h"
#include "util/time/TimeInPause.h"
#include "util/time/testing/FakeServerTime.h"

namespace ProjectUtils {
namespace {

using Testing::HeadlessGame;

constexpr std::int64_t SavedAt = 1'767'300'000;

// The time away as the whole game keeps it: the save's server time under "PausedTime", and after
// a cold start the time between that save and the start.
class PausedTimeFlowTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override {
        Game.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    void Start() {
        Game = std::make_unique<HeadlessGame>(Folder.Path());
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
        Game->Game->Start();
    }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return Game->Game->GetContexts().Project().Resolve<T>();
    }
    SaveSystem::Json Saved() {
        auto processor = Resolve<SaveSystem::SaveProcessor>();
        processor->Save();
        processor->WaitForWrites();
        return SaveSystem::TwoFilesJsonDataStorage(Folder.Path()).Load();
    }

    platform::testing::TempFolder Folder;
    std::shared_ptr<testing::FakeServerTime> ServerTime = std::make_shared<testing::FakeServerTime>(SavedAt);
    std::unique_ptr<HeadlessGame> Game;
};

TEST_F(PausedTimeFlowTest, TheSavesServerTimeComesBackAsTheTimeAwayOfTheNextStart) {
    Start();
    ASSERT_TRUE(Game->StartNewLife("Kim"));
    EXPECT_EQ(Saved().at("PausedTime"), SavedAt);
    Game->Quit();
    Game.reset();

    // Ten minutes later on the server.
    ServerTime->SetUnixSeconds(SavedAt + 600);
    Start();
    ASSERT_TRUE(Game->TickUntilScene("Core"));
    auto away = Resolve<TimeInPause>();
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(away->Get()).count(), 600);
    // Asked later in the session, it is still the time away.
    ServerTime->Advance(std::chrono::seconds(300));
    Game->LocalClock->Advance(300);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(away->Get()).count(), 600);
}

// Without the server clock nothing is written, and the next start knows no time away.
TEST_F(PausedTimeFlowTest, WithoutTheServerClockNoPauseIsWrittenOrCounted) {
    ServerTime->SetAvailable(false);
    Start();
    ASSERT_TRUE(Game->StartNewLife("Kim"));
    EXPECT_FALSE(Saved().contains("PausedTime"));
    EXPECT_EQ(Resolve<TimeInPause>()->Get().count(), 0);
}

// A desktop window covers nothing: the game's safe area is its whole canvas.
TEST(SafeAreaFlowTest, TheGamesSafeAreaIsTheWholeCanvas) {
    platform::testing::TempFolder folder;
    HeadlessGame game(folder.Path());
    game.Game->Start();
    ASSERT_TRUE(game.TickUntilScene("NewGameScene"));
    const engine::Rect area =
        game.Game->GetContexts().Project().Resolve<GraphicUtils::ISafeArea>()->GetSafeAreaInPixels();
    EXPECT_EQ(area.X, 0.0f);
    EXPECT_EQ(area.Y, 0.0f);
    EXPECT_EQ(area.Width, 390.0f);
    EXPECT_EQ(area.Height, 844.0f);
}

}  // namespace
}  // namespace ProjectUtils
