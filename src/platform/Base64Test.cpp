/*
 * Runs known pairs through both directions, then feeds the decoder texts that each break one of
 * its rules.
 */
#include "platform/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct Base64Case {
    std::string Plain;
    std::string Encoded;
};

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    // The last case passes its length, since a literal starting with \0 would otherwise make an
    // empty string. Its bytes also reach '/' and '+'.
    const Base64Case cases[] = {{"", ""},
                                {"f", "Zg=="},
                                {"fo", "Zm8="},
                                {"foo", "Zm9v"},
                                {"foob", "Zm9vYg=="},
                                {"fooba", "Zm9vYmE="},
                                {"foobar", "Zm9vYmFy"},
                                {std::string("\0\xff\xfe", 3), "AP/+"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(c.Plain), c.Encoded) << c.Encoded;
        EXPECT_EQ(Base64Decode(c.Encoded), c.Plain) << c.Encoded;
    }
}

TEST(Base64Test, RefusesWhatIsNotPaddedStandardBase64) {
    // These cover wrong length, misplaced padding, foreign characters and nonzero leftover bits
    // ("Zh==", "Zm9=").
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v-A==", "Zm=v", "Zh==", "Zm9=", "Zg==Zg==", "Zm9 "}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace platform
