#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analytics/StatisticsReporterBehaviour.h"
#include "analytics/game/EducationStatisticsItemsProcessor.h"
#include "analytics/game/FirstDayAdjustJobReporterItemsProcessor.h"
#include "analytics/testing/StandInRecord.h"
#include "core/items/ITemporalItem.h"
#include "currencies/tickets/testing/RecordingReporter.h"
#include "engine/Engine.h"
#include "platform/Settings.h"
#include "platform/analytics/AttributionStandIn.h"
#include "platform/testing/FakeEnvironment.h"

namespace Statistics {
namespace {

using Tickets::Testing::RecordingReporter;

// A course with a chosen duration, which the education processor compares with the experience
// gathered under the same name.
class Course final : public GameCore::ITemporalItem {
public:
    Course(std::string name, std::uint32_t duration) : m_Name(std::move(name)), m_Duration(duration) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Duration() const override { return m_Duration; }
    GameCore::ItemPtr GetCompletedItem() const override { return nullptr; }

private:
    std::string m_Name;
    std::string m_Category = "Education";
    std::uint32_t m_Duration;
};

// Implements IItem but not ITemporalItem, so it has no duration. The same item serves as a
// non-course in one test and as the job "Job2.4" in another.
class Plain final : public GameCore::IItem {
public:
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Name; }

private:
    std::string m_Name = "Job2.4";
};

// "Education1" has no experience and is reported. "Education2" already has 3 of 3, so it counts as
// finished and is skipped, as is the item that is no course.
TEST(EducationStatisticsItemsProcessorTest, ReportsACourseOnlyWhileItIsUnfinished) {
    auto reporter = std::make_shared<RecordingReporter>();
    auto experience = std::make_shared<GameCore::Experience>();
    EducationStatisticsItemsProcessor processor(std::shared_ptr<IReporter>(reporter), experience, "Education",
                                                "education", "item");
    processor.Activate(std::make_shared<Course>("Education1", 3));
    experience->ReportItem("Education2", 3);
    processor.Activate(std::make_shared<Course>("Education2", 3));
    processor.Activate(std::make_shared<Plain>());
    ASSERT_EQ(reporter->Events.size(), 1u);
    EXPECT_EQ(reporter->Events[0],
              (RecordingReporter::Event{"education", {{"item", std::string("Education1")}}}));
}

// The job "Job2.4" has to match the table key "get_job2.4", so the milestone name is put in lower
// case before its token is looked up.
TEST(FirstDayAdjustJobReporterItemsProcessorTest, TracksTheLowerCaseMilestoneOfAListedJob) {
    Testing::StandInRecord record;
    const platform::Settings settings(record.Folder.Path() / "none.json",
                                      std::make_shared<platform::testing::FakeEnvironment>());
    auto service = std::make_shared<AdjustService>(
        std::make_shared<platform::AttributionStandIn>(record.Record, settings), "apptoken0001");
    FirstDayAdjustJobReporterItemsProcessor processor(service, {{"get_job2.4", "tok024"}});
    processor.Activate(std::make_shared<Plain>());
    // Before the service is initialised the activation leaves no line at all.
    EXPECT_TRUE(record.Lines().empty());
    service->Init([](ProjectUtils::IService&) {});
    // Removes what the start-up wrote, leaving the second activation as the one source of lines.
    record.Clear();
    processor.Activate(std::make_shared<Plain>());
    const auto lines = record.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["token"], "*****k024");
    EXPECT_EQ(processor.Category(), "Job");
}

TEST(StatisticsReporterBehaviourTest, ReportsItsEventWithoutParametersWhenAReporterIsSet) {
    engine::Engine engine;
    engine.GetScenes().Register("Game", [](engine::Scene&) {});
    engine.GetScenes().Load("Game");
    engine::GameObject* object = engine.GetScenes().GetActiveScene().CreateObject("Button");
    auto* component = object->AddComponent<StatisticsReporterBehaviour>();
    // Without a reporter the event is dropped, not held back: after Init the list contains "slots"
    // alone.
    component->LogEvent("ignored");
    auto reporter = std::make_shared<RecordingReporter>();
    component->Init(std::shared_ptr<IReporter>(reporter));
    component->LogEvent("slots");
    ASSERT_EQ(reporter->Events.size(), 1u);
    EXPECT_EQ(reporter->Events[0], (RecordingReporter::Event{"slots", {}}));
}

}  // namespace
}  // namespace Statistics
