/*
 * Checks when user properties are pushed, to which networks and with which values. The fixture
 * wires two counter sources through a collector and a fan-out to two named reporters, which write
 * their names to one shared log, so a test can read the order of calls from it. Tests change a
 * source's value, log an event or call the trigger, then compare the log and the last properties
 * received. The tests at the end exercise the real sources directly, without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/routing/EventsReporter.h"
#include "analytics/routing/UserPropsReporter.h"
#include "analytics/testing/NamedReporter.h"
#include "analytics/userprops/AgeUserPropsSource.h"
#include "analytics/userprops/BalanceUserPropsSource.h"
#include "analytics/userprops/BaseUserPropsReporter.h"
#include "analytics/userprops/UserPropsCatchUp.h"
#include "analytics/userprops/UserPropsCollector.h"
#include "analytics/userprops/UserPropsFrontEventsReporter.h"
#include "analytics/userprops/UserPropsReportingTrigger.h"

namespace Statistics {
namespace {

using Testing::NamedReporter;

// A source with one counter: "no baseline" sources report until they are marked.
class CounterSource final : public IUserPropsSource {
public:
    CounterSource(std::string key, bool hasBaseline) : m_Key(std::move(key)), m_HasBaseline(hasBaseline) {}
    void Reset() override {
        // Without a baseline the stored value is left alone, so a counter that was never reported
        // still counts as changed after a load.
        if (m_HasBaseline) {
            m_Reported = Value;
        }
    }
    bool WasChanged() override { return !m_Reported || *m_Reported != Value; }
    void MarkAsReported() override { m_Reported = Value; }
    void GetUserProps(UserProps& props) override { props.InsertOrAssign(m_Key, Value); }

    std::int32_t Value = 0;

private:
    std::string m_Key;
    bool m_HasBaseline;
    // Empty until the first mark, or the first Reset with a baseline; while empty, even a Value of
    // 0 counts as changed.
    std::optional<std::int32_t> m_Reported;
};

// A service with one network whose activity a test switches through Active.
class ServiceSwitch final : public IServiceActivity {
public:
    explicit ServiceSwitch(std::string network) : m_Networks{std::move(network)} {}
    const NetworkList& GetNetworks() const override { return m_Networks; }
    bool IsServiceActive() const override { return Active; }
    bool Active = false;

private:
    NetworkList m_Networks;
};

// Members are built in declaration order, so the log and the sources must stay above the objects
// that take them. The constructor body runs last, when the collector already exists.
class UserPropsTest : public ::testing::Test {
protected:
    UserPropsTest() {
        Sessions->Value = 3;
        Money->Value = 100;
        // Makes 100 the reported value of Money, while Sessions has no baseline and keeps its 3
        // pending. The first push therefore holds total_sessions alone.
        Collector->Reset();  // as after a load
    }

    std::shared_ptr<NamedReporter::Log> Calls = std::make_shared<NamedReporter::Log>();
    std::shared_ptr<CounterSource> Sessions = std::make_shared<CounterSource>("total_sessions", false);
    std::shared_ptr<CounterSource> Money = std::make_shared<CounterSource>("money", true);
    // Sessions comes before Money here, and the expected property order follows from that.
    std::shared_ptr<UserPropsCollector> Collector =
        std::make_shared<UserPropsCollector>(std::vector<std::shared_ptr<IUserPropsSource>>{Sessions, Money});
    std::shared_ptr<NamedReporter> Amplitude =
        std::make_shared<NamedReporter>("Amplitude", 0, NetworkList{"Amplitude"}, Calls);
    std::shared_ptr<NamedReporter> Firebase =
        std::make_shared<NamedReporter>("Firebase", 0, NetworkList{"Firebase"}, Calls);
    // The reporters are called in this order, so one push adds "Amplitude" and then "Firebase" to
    // the log.
    std::shared_ptr<UserPropsReporter> Props = std::make_shared<UserPropsReporter>(
        std::vector<std::shared_ptr<IUserPropsReporter>>{Amplitude, Firebase},
        NetworksFilter::Except({"AppsFlyer"}));
    std::shared_ptr<ServiceSwitch> FirebaseActivity = std::make_shared<ServiceSwitch>("Firebase");
    // Not given to Front below: the tests that need catching up build their own front reporter
    // with it.
    std::shared_ptr<UserPropsCatchUp> CatchUp = std::make_shared<UserPropsCatchUp>(
        std::vector<std::shared_ptr<IServiceActivity>>{FirebaseActivity}, Collector, Props);
    std::shared_ptr<UserPropsFrontEventsReporter> Front = std::make_shared<UserPropsFrontEventsReporter>(
        Collector, Props, NetworksFilter::Except({"AppsFlyer"}));
    // The "Events" reporter logs the event itself, so its place in the log shows whether the
    // properties went first.
    EventsReporter Events{
        {Front, std::make_shared<NamedReporter>("Events", 0, NetworkList{"Amplitude", "Firebase"}, Calls)},
        NetworksFilter::Except({"AppsFlyer"})};
};

TEST_F(UserPropsTest, TheFirstEventIsPrecededByTheUnreportedPropertiesAlone) {
    Events.LogEvent("character_created", nullptr);
    EXPECT_EQ(*Calls, (NamedReporter::Log{"Amplitude", "Firebase", "Events"}));
    EXPECT_EQ(Amplitude->LastProps, (UserProps{{"total_sessions", std::int32_t{3}}}));
}

TEST_F(UserPropsTest, ASecondEventWithNothingChangedPushesNothing) {
    Events.LogEvent("a", nullptr);
    // Drops the entries of the first push, leaving only what the second event causes.
    Calls->clear();
    Events.LogEvent("b", nullptr);
    EXPECT_EQ(*Calls, NamedReporter::Log{"Events"});
}

// Both sources change after the first push: Sessions from 3 to 4 and Money from 100 to 250. They
// arrive together in a single set.
TEST_F(UserPropsTest, AChangedPropertyGoesWithTheNextEventInSourceOrder) {
    Events.LogEvent("a", nullptr);
    Money->Value = 250;
    Sessions->Value = 4;
    Events.LogEvent("b", nullptr);
    EXPECT_EQ(Amplitude->LastProps,
              (UserProps{{"total_sessions", std::int32_t{4}}, {"money", std::int32_t{250}}}));
}

// The comparison happens only when an event is logged, so the passing value 1 is never seen and
// 100 still equals the baseline.
TEST_F(UserPropsTest, AValueThatChangesAndChangesBackIsNotSent) {
    Events.LogEvent("a", nullptr);
    Money->Value = 1;
    Money->Value = 100;
    Calls->clear();
    Events.LogEvent("b", nullptr);
    EXPECT_EQ(*Calls, NamedReporter::Log{"Events"});
}

// The front reporter's filter excludes this network, so it returns before collecting. The count of
// 3 is not marked as reported and goes out with the next event.
TEST_F(UserPropsTest, AnEventForTheAttributionNetworkAlonePushesNothing) {
    Events.LogEvent(Networks::AppsFlyer, "quit_job", nullptr);
    EXPECT_TRUE(Calls->empty());
    Events.LogEvent("next", nullptr);
    EXPECT_EQ(Amplitude->LastProps, (UserProps{{"total_sessions", std::int32_t{3}}}));
}

// The null service manager makes the pause return before it collects anything, so the pending 3 is
// still there for event "a".
TEST_F(UserPropsTest, APauseBeforeTheServicesAreUpPushesNothingAndTheChangesWaitForTheNextEvent) {
    UserPropsReportingTrigger trigger(Props, Collector, nullptr, NetworksFilter::Except({"AppsFlyer"}));
    trigger.OnPauseSession();
    EXPECT_TRUE(Calls->empty());
    Events.LogEvent("a", nullptr);
    EXPECT_EQ(Amplitude->LastProps, (UserProps{{"total_sessions", std::int32_t{3}}}));
}

TEST_F(UserPropsTest, ALoadTakesTheLoadedValuesAsReported) {
    UserPropsReportingTrigger trigger(Props, Collector, nullptr, NetworksFilter::Except({"AppsFlyer"}));
    // Uses up the pending session count; otherwise event "b" would push it whatever the load did
    // to Money.
    Events.LogEvent("a", nullptr);
    Money->Value = 900;
    // Reset stores 900 as reported, so the jump from 100 does not count as a change.
    trigger.OnLoaded();
    Calls->clear();
    Events.LogEvent("b", nullptr);
    EXPECT_EQ(*Calls, NamedReporter::Log{"Events"});
}

// Properties pushed while the mobile analytics was still checking its dependencies count as
// reported; once it is active it gets every current value once, on its own network.
TEST_F(UserPropsTest, AServiceThatBecomesActiveGetsEveryPropertyOnce) {
    UserPropsFrontEventsReporter front(Collector, Props, NetworksFilter::Except({"AppsFlyer"}), CatchUp);
    // The service is inactive during this push, which carries total_sessions alone. Afterwards a
    // push is on record but the service remains unmarked. Calling the front reporter directly also
    // keeps "Events" out of the log.
    front.LogEvent({"Amplitude", "Firebase"}, "a", nullptr);
    Calls->clear();
    FirebaseActivity->Active = true;
    // Nothing has changed since "a", so the only call is the catch-up on the service's own
    // network. It includes money, which the first push left out because 100 was the baseline.
    front.LogEvent({"Amplitude", "Firebase"}, "b", nullptr);
    EXPECT_EQ(*Calls, NamedReporter::Log{"Firebase"});
    EXPECT_EQ(Firebase->LastProps,
              (UserProps{{"total_sessions", std::int32_t{3}}, {"money", std::int32_t{100}}}));
    Calls->clear();
    // The service is marked as active by now, so neither the catch-up nor the empty set of changes
    // causes a call.
    front.LogEvent({"Amplitude", "Firebase"}, "c", nullptr);
    EXPECT_TRUE(Calls->empty());
}

TEST_F(UserPropsTest, AServiceActiveFromTheFirstPushGetsNoSecondCopy) {
    UserPropsFrontEventsReporter front(Collector, Props, NetworksFilter::Except({"AppsFlyer"}), CatchUp);
    // Active before any push: Check marks the service but sends nothing extra, because the
    // ordinary push that follows reaches it. Each reporter is therefore called once.
    FirebaseActivity->Active = true;
    front.LogEvent({"Amplitude", "Firebase"}, "a", nullptr);
    EXPECT_EQ(*Calls, (NamedReporter::Log{"Amplitude", "Firebase"}));
    Calls->clear();
    front.LogEvent({"Amplitude", "Firebase"}, "b", nullptr);
    EXPECT_TRUE(Calls->empty());
}

TEST(UserPropsSourcesTest, BalanceAndAgeKeepTheirReportedValues) {
    auto balance = std::make_shared<GameCore::Balance>();
    GameCore::BalanceUserPropsSource money(balance);
    EXPECT_TRUE(money.WasChanged());  // nothing stored yet
    // Stores the current balance, which ends the changed state without any report.
    money.Reset();
    EXPECT_FALSE(money.WasChanged());
    balance->Add(ProjectUtils::BigNumber(50));
    EXPECT_TRUE(money.WasChanged());
    UserProps props;
    money.GetUserProps(props);
    // The value is expected as a double, not as the balance's own number type.
    EXPECT_EQ(props, (UserProps{{"money", 50.0}}));

    auto lifeTime = std::make_shared<GameCore::LifeTime>();
    AgeUserPropsSource age(lifeTime);
    // Unlike the balance source, this one starts out unchanged, without a Reset.
    EXPECT_FALSE(age.WasChanged());
    lifeTime->NextYear(18);
    EXPECT_TRUE(age.WasChanged());
    props.Clear();
    age.GetUserProps(props);
    EXPECT_EQ(props.begin()->first, "age");
    // std::get throws if the variant holds another type, so this checks the stored type as well as
    // the value.
    EXPECT_EQ(std::get<std::uint32_t>(props.At("age")), 18u);
    // The second property is the age plus the years left, computed here from the same life time
    // object.
    EXPECT_EQ(std::get<std::uint32_t>(props.At("currentMaxAge")), 18u + lifeTime->YearsLeft());
    age.MarkAsReported();
    EXPECT_FALSE(age.WasChanged());
}

TEST(UserPropsSourcesTest, TheBaseSourceSendsTheDeviceAndItsLanguageOncePerRun) {
    auto device = std::make_shared<platform::DeviceInfo>();
    device->DeviceId = "device-1";
    device->Language = "de";
    // With no player identity, the user id has to come from the device.
    BaseUserPropsReporter base(nullptr, device);
    EXPECT_TRUE(base.WasChanged());
    // Reset must not count as a report, so the source is still changed afterwards.
    base.Reset();
    EXPECT_TRUE(base.WasChanged());
    UserProps props;
    base.GetUserProps(props);
    EXPECT_EQ(props, (UserProps{{"user_id", std::string("device-1")}, {"language", std::string("German")}}));
    base.MarkAsReported();
    EXPECT_FALSE(base.WasChanged());
    // The region decides only for Chinese; the code "xx" is in no table row and gives "Unknown".
    EXPECT_EQ(BaseUserPropsReporter::LanguageName("zh", "CN"), "ChineseSimplified");
    EXPECT_EQ(BaseUserPropsReporter::LanguageName("zh", "TW"), "ChineseTraditional");
    EXPECT_EQ(BaseUserPropsReporter::LanguageName("xx", ""), "Unknown");
}

}  // namespace
}  // namespace Statistics
