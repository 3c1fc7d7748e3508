/*
 * Checks which addresses are accepted and what the started program really receives. The fixture
 * writes a small shell script that stands in for the desktop's opener and leaves its argument
 * count and first argument in a file. Since Open returns before the script has run, the tests poll
 * for that file and compare its text.
 */
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/Files.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RecordingUrlOpener.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct UrlCase {
    std::string Url;
    bool Openable;
};

class IsOpenableUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(IsOpenableUrlTest, OnlyWebAndMailAddresses) {
    EXPECT_EQ(IsOpenableUrl(GetParam().Url), GetParam().Openable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsOpenableUrlTest,
    ::testing::Values(UrlCase{"https://play.example/store/apps/details?id=x", true},
                      UrlCase{"http://127.0.0.1:8080/", true}, UrlCase{"HTTPS://example.com", true},
                      UrlCase{"mailto:support@example.com?subject=Hi%20there", true},
                      UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
                      UrlCase{"/usr/bin/xterm", false}, UrlCase{"--help", false}, UrlCase{"", false},
                      UrlCase{"https:/x", false}, UrlCase{" https://example.com", false},
                      UrlCase{"https://example.com/\nsecond", false},
                      UrlCase{"https://example.com/\0x"s, false}));

class XdgUrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Script = m_Temp.Path() / "fake-open";
        m_Output = m_Temp.Path() / "opened";
        // The script writes to a ".part" file and then renames it, so the output appears under its
        // final name only when complete. The temporary stream closes at the end of this statement;
        // Linux refuses to execute a file that is still open for writing.
        std::ofstream(m_Script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << m_Output.string()
                                << ".part\"\nmv \"" << m_Output.string() << ".part\" \"" << m_Output.string()
                                << "\"\n";
        fs::permissions(m_Script, fs::perms::owner_all);
    }

    // The opener does not wait for the program, so the test waits for its trace.
    std::optional<std::string> WaitForOutput() {
        // Gives up after 500 rounds of 10 ms, about 5 seconds, so a program that never starts
        // fails the test and does not hang it.
        for (int i = 0; i < 500 && !fs::exists(m_Output); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return ReadFile(m_Output);
    }

    testing::TempFolder m_Temp;
    testing::LogCapture m_Log;
    fs::path m_Script;
    fs::path m_Output;
};

TEST_F(XdgUrlOpenerTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    XdgUrlOpener opener(m_Script.string());
    // A shell would split this at the space and the semicolon and run the commands in $(...) and
    // the backticks. It holds no control characters, so the filter lets it through, and the
    // leading "1|" proves that it arrived as a single argument.
    std::string url = "https://example.com/a b?x=$(touch pwned);y=`id`&z='\"";

    ASSERT_TRUE(opener.Open(url));
    EXPECT_EQ(WaitForOutput(), "1|" + url);
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(XdgUrlOpenerTest, RefusedAddressStartsNothing) {
    XdgUrlOpener opener(m_Script.string());

    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_EQ(m_Log.Count(engine::LogType::Warning), 1u);
    // A later accepted address proves the program would have left a trace by now.
    ASSERT_TRUE(opener.Open("https://example.com"));
    EXPECT_EQ(WaitForOutput(), "1|https://example.com");
}

TEST_F(XdgUrlOpenerTest, MissingProgramFails) {
    // The two openers take the two branches of the lookup: a name with a slash is checked
    // directly, a bare name is searched for on PATH. Both fail before any fork, with one warning
    // each.
    XdgUrlOpener byPath((m_Temp.Path() / "no-such-program").string());
    XdgUrlOpener byName("lifesim-no-such-program");

    EXPECT_FALSE(byPath.Open("https://example.com"));
    EXPECT_FALSE(byName.Open("https://example.com"));
    EXPECT_EQ(m_Log.Count(engine::LogType::Warning), 2u);
}

TEST(RecordingUrlOpenerTest, RecordsAndDecidesLikeTheRealOne) {
    testing::RecordingUrlOpener opener;
    EXPECT_TRUE(opener.Open("https://example.com"));
    EXPECT_FALSE(opener.Open("ftp://example.com"));
    // Forces a failure for an address that was accepted before; the list below shows that refused
    // and failed requests are recorded too, in order.
    opener.Succeeds = false;
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_EQ(opener.Requested,
              (std::vector<std::string>{"https://example.com", "ftp://example.com", "https://example.com"}));
}

}  // namespace
}  // namespace platform
