#include "platform/web/ServerHost.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

struct HostCase {
    const char* Label;
    const char* Host;
    // Empty: refused.
    const char* Url;
};

class ServerHostTest : public ::testing::TestWithParam<HostCase> {};

TEST_P(ServerHostTest, HttpsAnywhereAndPlainHttpOnlyToThisComputer) {
    platform::testing::LogCapture log;
    const std::string url = ServerBaseUrl("TimeServerHost", GetParam().Host);
    EXPECT_EQ(url, GetParam().Url);
    const bool refused = std::string(GetParam().Url).empty();
    EXPECT_EQ(log.Count(engine::LogType::Error), refused ? 1u : 0u);
    if (refused) {
        EXPECT_TRUE(log.Contains("TimeServerHost"));
        EXPECT_TRUE(log.Contains("LIFESIM_TIME_SERVER_HOST"));
        const std::string host = GetParam().Host;
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.Message.find(host), std::string::npos) << "the value is never logged";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, ServerHostTest,
    ::testing::Values(
        HostCase{"httpsName", "https://time.example.com", "https://time.example.com"},
        HostCase{"httpsPortPathSlash", "https://time.example.com:8443/v2/",
                 "https://time.example.com:8443/v2"},
        HostCase{"httpsUpperCaseScheme", "HTTPS://Time.Example.com", "https://Time.Example.com"},
        HostCase{"httpsAddress", "https://203.0.113.7", "https://203.0.113.7"},
        HostCase{"httpsLoopback", "https://localhost:8443", "https://localhost:8443"},
        HostCase{"noSchemeIsHttps", "time.example.com", "https://time.example.com"},
        HostCase{"noSchemeLocalhostIsHttps", "localhost:8080", "https://localhost:8080"},
        HostCase{"httpIpv4Loopback", "http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
        HostCase{"httpIpv4LoopbackNoPort", "http://127.0.0.1", "http://127.0.0.1"},
        HostCase{"httpIpv6Loopback", "http://[::1]:8080", "http://[::1]:8080"},
        HostCase{"httpIpv6LoopbackNoPort", "http://[::1]", "http://[::1]"},
        HostCase{"httpIpv6LoopbackBare", "http://::1", "http://[::1]"},
        HostCase{"httpLocalhost", "http://localhost:8080", "http://localhost:8080"},
        HostCase{"httpLocalhostUpperCase", "http://LOCALHOST", "http://LOCALHOST"},
        HostCase{"httpElsewhere", "http://time.example.com", ""},
        HostCase{"httpOtherAddress", "http://203.0.113.7:8080", ""},
        HostCase{"httpOtherIpv6", "http://[2001:db8::1]:8080", ""},
        HostCase{"httpLoopbackAsSubdomain", "http://127.0.0.1.example.com", ""},
        HostCase{"httpLocalhostAsSubdomain", "http://localhost.example.com", ""},
        HostCase{"httpLoopbackAsUser", "http://127.0.0.1@example.com", ""},
        HostCase{"httpLoopbackAsUserWithPort", "http://localhost:8080@example.com", ""},
        HostCase{"ftp", "ftp://time.example.com", ""}, HostCase{"file", "file:///etc/passwd", ""},
        HostCase{"websocket", "ws://127.0.0.1:8080", ""}, HostCase{"schemeOnly", "https://", ""},
        HostCase{"emptyScheme", "://time.example.com", ""},
        HostCase{"schemeWithoutSlashes", "https:time.example.com", ""},
        HostCase{"portNotANumber", "https://time.example.com:port", ""},
        HostCase{"portZero", "http://127.0.0.1:0", ""},
        HostCase{"portTooLarge", "http://127.0.0.1:65536", ""},
        HostCase{"emptyPort", "http://127.0.0.1:", ""}, HostCase{"space", "https://time example.com", ""},
        HostCase{"query", "https://time.example.com/?x=1", ""},
        HostCase{"fragment", "https://time.example.com#x", ""},
        HostCase{"backslash", "http://127.0.0.1\\@example.com", ""},
        HostCase{"percentEncoded", "http://%31%32%37.0.0.1", ""},
        HostCase{"unclosedBracket", "http://[::1:8080", ""},
        HostCase{"leadingDot", "https://.example.com", ""},
        HostCase{"newline", "https://time.example.com\n", ""}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(ServerHostTest, AnEmptyValueMeansNoServerAndIsNotAnError) {
    platform::testing::LogCapture log;
    EXPECT_EQ(ServerBaseUrl("TimeServerHost", ""), "");
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace platform
