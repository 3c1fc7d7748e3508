/*
 * Checks the compiled-in identity, taking the expected version from the project line of
 * CMakeLists.txt in the source tree.
 */
#include "platform/ApplicationInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace platform {
namespace {

TEST(ApplicationInfoTest, CarriesTheBuildVersionAndIdentity) {
    std::ifstream file(std::string(LIFESIM_SOURCE_DIR) + "/CMakeLists.txt");
    std::stringstream text;
    text << file.rdbuf();
    std::smatch match;
    // The match keeps iterators into this string, so it needs a name and must live until match[1]
    // is read.
    std::string cmake = text.str();
    ASSERT_TRUE(std::regex_search(cmake, match, std::regex(R"(project\(lifesim VERSION ([0-9.]+))")));

    ApplicationInfo info = ApplicationInfo::Current();
    EXPECT_EQ(info.Version, match[1].str());
    EXPECT_EQ(info.Identifier, "com.kelvashor.lifesim");
    EXPECT_EQ(info.ProductName, "Life Simulator");
}

}  // namespace
}  // namespace platform
