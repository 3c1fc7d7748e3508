/*
 * Runs DurationReader::Read over accepted and rejected spellings, comparing both amount and unit.
 */
#include "values/DurationReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "values/Duration.h"

namespace ProjectUtils {
namespace {

using Units = Duration::TimeUnits;

TEST(DurationReaderTest, ReadsTheCompactForm) {
    struct Case {
        std::string text;
        Duration expected;
    };
    // White space is allowed around the amount, as in " 3 d", because the number parser trims it,
    // but not after "unlim" or after the suffix. 4294967295s fills 32 bits and equals Unlimited,
    // while one more overflows and reads as Zero. In 2dd the last d is taken as the suffix and the
    // other spoils the number.
    const std::vector<Case> cases{
        {"30s", Duration::Seconds(30)},
        {"15m", Duration::Minutes(15)},
        {"2h", Duration::Hours(2)},
        {"7d", Duration::Days(7)},
        {"6M", Duration::Months(6)},
        {"5M", Duration::Months(5)},
        {"5m", Duration::Minutes(5)},
        {"1y", Duration::Years(1)},
        {" 3 d", Duration::Days(3)},
        {"+4h", Duration::Hours(4)},
        {"4294967295s", Duration(0xFFFFFFFFu, Units::Seconds)},
        {"unlim", Duration::Unlimited},
        {"Unlim", Duration::Zero},
        {"unlim ", Duration::Zero},
        {"0d", Duration::Zero},
        {"0s", Duration::Zero},
        {"12", Duration::Zero},
        {"", Duration::Zero},
        {"-3d", Duration::Zero},
        {"d", Duration::Zero},
        {"1.5h", Duration::Zero},
        {"4294967296s", Duration::Zero},
        {"3D", Duration::Zero},
        {"2dd", Duration::Zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DurationReader::Read(c.text), c.expected);
    }
}

}  // namespace
}  // namespace ProjectUtils
