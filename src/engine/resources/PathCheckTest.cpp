/*
 * Runs one table of values through both the path check and the name check, then tests Printable by
 * itself. Each row holds a value and the two expected answers, so a new case is one more row.
 */
#include "engine/resources/PathCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using namespace std::string_literals;

struct PathCase {
    // A std::string and not a C string, so a row can hold a NUL byte.
    std::string Value;
    bool SafePath;
    bool SafeName;
};

class PathCheckTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathCheckTest, ChecksPathsAndNames) {
    const auto& c = GetParam();
    // Some rows contain NUL bytes, so the failure message shows a printable copy.
    EXPECT_EQ(IsSafeRelativePath(c.Value), c.SafePath) << Printable(c.Value);
    EXPECT_EQ(IsSafeName(c.Value), c.SafeName) << Printable(c.Value);
}

// Dots fail only as a whole segment, so "..hidden" and "a..b/c" pass. The s suffix keeps the full
// length of the rows with a NUL; without it "Job\0.csv" would end after "Job" and be accepted.
INSTANTIATE_TEST_SUITE_P(Cases, PathCheckTest,
                         ::testing::Values(PathCase{"Job", true, true},                      //
                                           PathCase{"Balance/Job", true, false},             //
                                           PathCase{"Localization/GUI/Extra", true, false},  //
                                           PathCase{"Job7.9", true, true},                   //
                                           PathCase{"..hidden", true, true},                 //
                                           PathCase{"a..b/c", true, false},                  //
                                           PathCase{"", false, false},                       //
                                           PathCase{".", false, false},                      //
                                           PathCase{"..", false, false},                     //
                                           PathCase{"../Save", false, false},                //
                                           PathCase{"Balance/../../etc/passwd", false, false},
                                           PathCase{"Balance/..", false, false},    //
                                           PathCase{"./Job", false, false},         //
                                           PathCase{"/etc/passwd", false, false},   //
                                           PathCase{"Balance//Job", false, false},  //
                                           PathCase{"Balance/", false, false},      //
                                           PathCase{"Balance\\Job", false, false},  //
                                           PathCase{"..\\Save", false, false},      //
                                           PathCase{"Job\0.csv"s, false, false},    //
                                           PathCase{"\0"s, false, false}));

TEST(PrintableTest, ReplacesControlBytesAndCutsLongValues) {
    // Each control byte becomes one '?', so the length stays the same.
    EXPECT_EQ(Printable("a\nb\0c"s), "a?b?c");
    EXPECT_EQ(Printable("\xE2\xAD\x90"), "\xE2\xAD\x90");  // UTF-8 stays readable
    std::string longValue(500, 'x');
    // The 500 bytes are cut to the first 200, and the three dots come on top.
    EXPECT_EQ(Printable(longValue), std::string(200, 'x') + "...");
}

}  // namespace
}  // namespace engine
