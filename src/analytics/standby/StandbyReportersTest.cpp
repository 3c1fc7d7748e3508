/*
 * Checks the standby reporters one class at a time. The decorators and the aggregate are wired to
 * a recording reporter whose stored events and properties are compared with what went in; the
 * reporters that write text are checked through the log lines captured by a small helper.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/standby/AggregateReporter.h"
#include "analytics/standby/AppsFlyerReporterStub.h"
#include "analytics/standby/BalanceReporterDecorator.h"
#include "analytics/standby/CachedReporterDecorator.h"
#include "analytics/standby/GuardReporter.h"
#include "analytics/standby/PurchaseReporterStub.h"
#include "analytics/standby/ReporterDecorator.h"
#include "analytics/standby/ReporterStub.h"
#include "currencies/tickets/testing/RecordingReporter.h"
#include "engine/Log.h"

namespace Statistics {
namespace {

using Tickets::Testing::RecordingReporter;
using Event = RecordingReporter::Event;

// The engine log's lines while it lives.
class LogLines {
public:
    // Mutes the console and copies each logged message into Lines. The listener captures this and
    // is removed by its id, so the object has to stay in place and must not be copied.
    LogLines() {
        engine::Log::SetConsoleEnabled(false);
        m_Id = engine::Log::AddListener(
            [this](engine::LogType, std::string_view message) { Lines.emplace_back(message); });
    }
    // Unregisters before the members are destroyed, so no message can reach a dead Lines. The
    // console is switched on whatever its earlier state.
    ~LogLines() {
        engine::Log::RemoveListener(m_Id);
        engine::Log::SetConsoleEnabled(true);
    }
    std::vector<std::string> Lines;

private:
    engine::Log::ListenerId m_Id;
};

TEST(ReporterDecoratorTest, RenamesByAliasAndPassesTheRestUnchanged) {
    auto inner = std::make_shared<RecordingReporter>();
    ReporterDecorator decorator(inner);
    decorator.AddAlias("old_event", "new_event");
    decorator.AddAlias("a", "b");
    decorator.AddAlias("a", "c");  // replaces
    decorator.LogEvent("old_event", {{"a", std::int32_t{1}}, {"x", std::int32_t{2}}, {"c", std::int32_t{3}}});
    // Neither the name nor the key has an alias, so both come out as they went in.
    decorator.LogEvent("other", {{"x", std::int32_t{2}}});
    decorator.SetUserProps({{"a", true}});
    // "a" lands on "c", and the later "c" overwrites it in place.
    EXPECT_EQ(inner->Events[0], (Event{"new_event", {{"c", std::int32_t{3}}, {"x", std::int32_t{2}}}}));
    EXPECT_EQ(inner->Events[1], (Event{"other", {{"x", std::int32_t{2}}}}));
    // Properties go through the same alias table as parameters, with the replacing alias "c" in
    // force and not "b".
    EXPECT_EQ(inner->Props[0], (UserProps{{"c", true}}));
}

TEST(AggregateReporterTest, EveryReporterGetsEveryReportInOrder) {
    auto first = std::make_shared<RecordingReporter>();
    auto second = std::make_shared<RecordingReporter>();
    AggregateReporter aggregate;
    aggregate.AddReporter(first);
    aggregate.AddReporter(second);
    aggregate.LogEvent("slots", {});
    aggregate.SetUserProps({{"money", 1.0}});
    // The two records are compared with each other, so neither reporter may get an event that the
    // other lacks.
    EXPECT_EQ(first->Events, second->Events);
    EXPECT_EQ(second->Props.size(), 1u);
}

TEST(CachedReporterDecoratorTest, FlushSendsTheMergedPropertiesFirstThenTheEventsInOrder) {
    auto inner = std::make_shared<RecordingReporter>();
    CachedReporterDecorator cached(inner);
    // Caching is on from construction, so this is held back without any call to SetCacheEnabled.
    cached.LogEvent("a", {});
    cached.SetUserProps({{"money", 1.0}, {"age", std::uint32_t{5}}});
    cached.SetUserProps({{"money", 2.0}});
    cached.LogEvent("b", {{"k", std::string("v")}});
    EXPECT_TRUE(inner->Events.empty());
    EXPECT_TRUE(inner->Props.empty());
    cached.Flush();
    // Two SetUserProps calls arrive as one. The assertion stops the test here on a wrong count, as
    // the next line indexes the first entry.
    ASSERT_EQ(inner->Props.size(), 1u);
    EXPECT_EQ(inner->Props[0], (UserProps{{"money", 2.0}, {"age", std::uint32_t{5}}}));
    EXPECT_EQ(inner->Events, (std::vector<Event>{{"a", {}}, {"b", {{"k", std::string("v")}}}}));
    // Both queues are empty by now, so a second flush sends nothing and the count stays at 2.
    cached.Flush();
    EXPECT_EQ(inner->Events.size(), 2u);
    // With caching off the next event goes straight through, which makes three without a flush.
    cached.SetCacheEnabled(false);
    cached.LogEvent("c", {});
    EXPECT_EQ(inner->Events.size(), 3u);
}

TEST(GuardReporterTest, ComplainsOnlyBeforeTheServicesAreUp) {
    LogLines log;
    GuardReporter guard;
    guard.LogEvent({}, "early", nullptr);
    guard.SetUserProps({}, {{"money", 1.0}, {"age", std::uint32_t{2}}});
    // From here on the guard stays quiet, so "late" leaves no line and just two are expected.
    guard.OnServicesInitialized();
    guard.LogEvent({}, "late", nullptr);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Sending \"early\" Before Services Initialized",
                                                   "Set \"money\", \"age\" Before Services Initialized"}));
}

TEST(BalanceReporterDecoratorTest, AddsTheBalanceUnlessIgnoredOrPresent) {
    auto inner = std::make_shared<RecordingReporter>();
    auto balance = std::make_shared<GameCore::Balance>();
    // The decorator reads the balance as a double, hence the 120.0 expected below.
    balance->Add(ProjectUtils::BigNumber(120));
    BalanceReporterDecorator decorator(inner, balance, {"slots"});
    decorator.LogEvent("character_new_job", {{"job", std::string("Job1.1")}});
    decorator.LogEvent("slots", {});
    // The event brings its own amount, so 5.0 is kept and the balance of 120 isn't used.
    decorator.LogEvent("x", {{"money", 5.0}});
    EXPECT_EQ(inner->Events[0].Values,
              (IReporter::Parameters{{"job", std::string("Job1.1")}, {"money", 120.0}}));
    EXPECT_TRUE(inner->Events[1].Values.empty());
    EXPECT_EQ(inner->Events[2].Values, (IReporter::Parameters{{"money", 5.0}}));
}

TEST(ReporterStubsTest, WriteTheirReportsToTheLog) {
    LogLines log;
    ReporterStub stub;
    const IReporter::Parameters parameters{{"age", std::uint32_t{3}}, {"job", std::string("Job1.1")}};
    stub.LogEvent({"Amplitude", "Firebase"}, "character_new_age", &parameters);
    stub.LogEvent({"Firebase"}, "slots", nullptr);
    // Writes nothing, and neither does the silent stub below, so seven calls give five lines.
    stub.SetUserProps({"Amplitude"}, {});
    stub.SetUserProps({"Amplitude"}, {{"money", true}});
    // The tab in the key must reach the log unchanged.
    AppsFlyerReporterStub(false).LogEvent("quit_job", {{"\tjob", "Job1.1"}});
    AppsFlyerReporterStub(true).LogEvent("quit_job", {});
    PurchaseReporterStub().LogPurchase({}, Product{"Coins3", "id", {}, {}});
    EXPECT_EQ(log.Lines,
              (std::vector<std::string>{
                  "[Amplitude, Firebase] LogEvent: character_new_age parameters: (age, 3) (job, Job1.1)",
                  "[Firebase] LogEvent: slots", "[Amplitude] SetUserProps: (money, True)",
                  "AFLogEvent: quit_job parameters: (\tjob, Job1.1)", "LogPurchase: Coins3"}));
}

}  // namespace
}  // namespace Statistics
