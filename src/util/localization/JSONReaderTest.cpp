/*
 * Checks that the order of preference decides, and that unusable input gives an empty object.
 */
#include "util/localization/JSONReader.h"

#include <gtest/gtest.h>

namespace LocalizationUtils {
namespace {

TEST(JSONReaderTest, TakesTheFirstPreferredLanguageWithAnObject) {
    const std::string text = R"({"ru": "not an object", "de": {"A": 1}, "en": {"A": 2}})";
    std::vector<std::string> preferred{"ru", "en", "de"};
    // "ru" comes first but holds a string, so it is passed over; "en" beats "de" although it
    // stands later in the text.
    EXPECT_EQ(JSONReader::Read(text, preferred), nlohmann::json({{"A", 2}}));
    std::vector<std::string> none{"fr"};
    EXPECT_EQ(JSONReader::Read(text, none), nlohmann::json::object());
    EXPECT_EQ(JSONReader::Read("{broken", preferred), nlohmann::json::object());
    EXPECT_EQ(JSONReader::Read("[1, 2]", preferred), nlohmann::json::object());
}

}  // namespace
}  // namespace LocalizationUtils
