/*
 * Drives the session counter through a real dispatcher and a fake clock, so that absences of an
 * exact length can be played without waiting. The fixture wires clock, dispatcher, counter and
 * controller together, and its helpers load a save, write one, or go away and return. The tests
 * cover counting, reporting, saving and the upper limit.
 */
#include "frame/session/SessionsStatistics.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/save/ValueContainers.h"
#include "frame/save/testing/SaveTesting.h"
#include "frame/session/SessionDispatcher.h"
#include "frame/session/SessionsStatisticsController.h"
#include "platform/testing/FakeClocks.h"

namespace ProjectUtils {
namespace {

class SessionsStatisticsTest : public ::testing::Test {
protected:
    // The controller is declared last but already exists here, since members are built before the
    // constructor body runs.
    SessionsStatisticsTest() { dispatcher.AddHandler(controller.get()); }

    void Load(const SaveSystem::Json& save) { controller->Load(SaveSystem::JsonReadValueContainer(save)); }

    SaveSystem::Json Save() { return SaveSystem::testing::SaveOf(*controller); }

    // One full absence: the clock moves between the pause and the resume, so the dispatcher sees
    // exactly this many seconds.
    void Away(std::int64_t seconds) {
        dispatcher.OnPause();
        clock->Advance(seconds);
        dispatcher.OnResume();
    }

    Statistics::UserProps Props() {
        Statistics::UserProps props;
        controller->GetUserProps(props);
        return props;
    }

    std::shared_ptr<platform::testing::FakeLocalClock> clock =
        std::make_shared<platform::testing::FakeLocalClock>(1'700'000'000);
    // Declared after the clock because its initializer uses it; the controller likewise follows
    // the statistics.
    SessionDispatcher dispatcher{clock, SessionDispatcher::MaxSuspendDuration};
    std::shared_ptr<SessionsStatistics> statistics = std::make_shared<SessionsStatistics>();
    std::shared_ptr<SessionsStatisticsController> controller =
        std::make_shared<SessionsStatisticsController>(statistics);
};

TEST_F(SessionsStatisticsTest, TheApplicationStartCountsAndIsReportedOnce) {
    // The saved 41 sessions plus this application start make 42.
    Load(SaveSystem::Json::parse(R"({"SessionsStatistics":{"SessionsCount":41}})"));
    dispatcher.OnResume();  // the first frame: no pause yet
    EXPECT_EQ(statistics->SessionsCount(), 42);

    ASSERT_TRUE(controller->WasChanged());
    EXPECT_EQ(Props(), (Statistics::UserProps{{"total_sessions", std::int32_t{42}}}));
    controller->MarkAsReported();
    EXPECT_FALSE(controller->WasChanged());

    // 299 seconds away, one short of five minutes, is still the same session.
    Away(4 * 60 + 59);
    EXPECT_EQ(statistics->SessionsCount(), 42);
    EXPECT_FALSE(controller->WasChanged());

    // At 300 seconds the limit itself is reached, and that already counts as a new session: 42
    // becomes 43.
    Away(5 * 60);
    EXPECT_EQ(statistics->SessionsCount(), 43);
    EXPECT_TRUE(controller->WasChanged());
}

// Nothing is loaded or resumed here, so the count is 0 and nothing has been marked as reported.
TEST_F(SessionsStatisticsTest, AnUnreportedCountOfZeroIsStillAChange) {
    EXPECT_TRUE(controller->WasChanged());
    controller->MarkAsReported();
    EXPECT_FALSE(controller->WasChanged());
}

TEST_F(SessionsStatisticsTest, TheCountRoundTripsAndSurvivesANewLife) {
    statistics->Reset(7);
    EXPECT_EQ(Save(), SaveSystem::Json::parse(R"({"SessionsStatistics":{"SessionsCount":7}})"));
    controller->Restart(SaveSystem::RestartSettings{3, "Ann", "Model2", true, false, false, true});
    EXPECT_EQ(statistics->SessionsCount(), 7);

    // The count is 7 before this load, so reading 0 shows that a missing record clears the old
    // number.
    Load(SaveSystem::Json::object());
    EXPECT_EQ(statistics->SessionsCount(), 0);
    // A value of the wrong type ends in the default count of 0 and not in an error.
    Load(SaveSystem::Json::parse(R"({"SessionsStatistics":{"SessionsCount":"many"}})"));
    EXPECT_EQ(statistics->SessionsCount(), 0);
}

TEST_F(SessionsStatisticsTest, TheCountStopsAtItsLargestValue) {
    // One more than this value would overflow a signed 32-bit integer, so the report has to leave
    // it alone.
    statistics->Reset(std::numeric_limits<std::int32_t>::max());
    statistics->ReportNewSession();
    EXPECT_EQ(statistics->SessionsCount(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace ProjectUtils
