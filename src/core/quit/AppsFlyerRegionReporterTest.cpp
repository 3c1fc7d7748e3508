/*
 * Checks the region filter in front of the attribution reporter. Each case builds a reporter over
 * a recording fake and a fake region, logs one event and compares the recorded names with what the
 * case expects. A separate test leaves the reporter itself unbound.
 */
#include "core/quit/AppsFlyerRegionReporter.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Statistics {
namespace {

class Attribution final : public IAppsFlyerReporter {
public:
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        Events.emplace_back(eventName);
        // Checked inside the fake, so an event that arrives with parameters fails the test that
        // sent it.
        EXPECT_TRUE(parameters.empty());
    }
    std::vector<std::string> Events;
};

class Region final : public IRegionQuery {
public:
    Region(bool ipBased, bool us) : m_IPBased(ipBased), m_US(us) {}
    bool IsIPBased() const override { return m_IPBased; }
    bool IsUSRegion() const override { return m_US; }

private:
    bool m_IPBased;
    bool m_US;
};

struct ReporterCase {
    const char* Label;
    bool RegionBound;
    bool IPBased;
    bool US;
    bool Sent;
};

// GoogleTest finds this by argument lookup and prints the label in failure messages instead of the
// struct's raw bytes.
void PrintTo(const ReporterCase& c, std::ostream* out) {
    *out << c.Label;
}

class AppsFlyerRegionReporterTest : public ::testing::TestWithParam<ReporterCase> {};

TEST_P(AppsFlyerRegionReporterTest, SendsOnlyForAnIPBasedUSRegion) {
    auto attribution = std::make_shared<Attribution>();
    // Stays null when the case binds no region, which is how an absent optional service is passed.
    std::shared_ptr<IRegionQuery> region;
    if (GetParam().RegionBound) {
        region = std::make_shared<Region>(GetParam().IPBased, GetParam().US);
    }
    AppsFlyerRegionReporter reporter(std::shared_ptr<IAppsFlyerReporter>(attribution), region);
    reporter.LogEvent("job_7_reached");
    EXPECT_EQ(attribution->Events,
              GetParam().Sent ? std::vector<std::string>{"job_7_reached"} : std::vector<std::string>{});
}

// In deviceUSOnly the region says US but is not IP-based, so nothing is sent. In noRegionFeature
// no region object is made, so the two region flags have no effect.
INSTANTIATE_TEST_SUITE_P(Regions, AppsFlyerRegionReporterTest,
                         ::testing::Values(ReporterCase{"ipBasedUS", true, true, true, true},
                                           ReporterCase{"deviceUSOnly", true, false, true, false},
                                           ReporterCase{"ipBasedElsewhere", true, true, false, false},
                                           ReporterCase{"noRegionFeature", false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.Label); });

// The region here passes both checks, so the missing reporter alone is what stops the event.
TEST(AppsFlyerRegionReporterWithoutNetworkTest, SendsNothingWithoutTheAttributionChannel) {
    AppsFlyerRegionReporter reporter(nullptr,
                                     std::shared_ptr<IRegionQuery>(std::make_shared<Region>(true, true)));
    reporter.LogEvent("job_7_reached");  // nothing to call, nothing to crash
}

}  // namespace
}  // namespace Statistics
