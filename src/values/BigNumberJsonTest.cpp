/*
 * Pins the saved JSON form of amounts: a BigNumber is an object with one member, a Decimal a bare
 * number. Values are written, compared as exact text and read back, alone and inside a record, and
 * malformed input must throw.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "values/BigNumber.h"
#include "values/Decimal.h"

namespace ProjectUtils {
namespace {

struct PriceRecord {
    BigNumber Price;
    Decimal Spent;
};
// A missing member takes its default, but one that is present in the wrong form still throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PriceRecord, Price, Spent)

TEST(BigNumberJsonTest, IsWrittenAsAnObjectWithValue) {
    const nlohmann::ordered_json json = BigNumber(1234.5);
    EXPECT_EQ(json.dump(), R"({"Value":1234.5})");
    EXPECT_EQ(json.get<BigNumber>(), BigNumber(1234.5));
}

TEST(BigNumberJsonTest, RecordRoundTrip) {
    const PriceRecord record{BigNumber(500), Decimal(12)};
    const nlohmann::json json = record;
    EXPECT_EQ(json.dump(), R"({"Price":{"Value":500.0},"Spent":12.0})");
    const auto back = nlohmann::json::parse(json.dump()).get<PriceRecord>();
    EXPECT_EQ(back.Price, BigNumber(500));
    EXPECT_EQ(back.Spent, Decimal(12));
}

TEST(BigNumberJsonTest, DecimalReadsBackTheShortestText) {
    const auto value = nlohmann::json::parse("4.99").get<Decimal>();
    EXPECT_EQ(value.ToString(), "4.99");
}

TEST(BigNumberJsonTest, WrongFormThrowsSoTheRecordFallsBack) {
    EXPECT_ANY_THROW(nlohmann::json::parse("500").get<BigNumber>());
    // Member names are case-sensitive, so "value" is not found; in the next case the string "500"
    // is not converted to a number.
    EXPECT_ANY_THROW(nlohmann::json::parse(R"({"value":500})").get<BigNumber>());
    EXPECT_ANY_THROW(nlohmann::json::parse(R"({"Value":"500"})").get<BigNumber>());
}

}  // namespace
}  // namespace ProjectUtils
