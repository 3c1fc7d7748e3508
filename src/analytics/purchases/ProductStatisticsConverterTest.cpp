/*
 * Checks that a payment product keeps its names, currencies and exact prices when converted for
 * analytics.
 */
#include "analytics/purchases/ProductStatisticsConverter.h"

#include <gtest/gtest.h>

#include "platform/payments/StandInProduct.h"

namespace Statistics {
namespace {

TEST(ProductStatisticsConverterTest, APaymentsProductIsReportedWithItsExactPrices) {
    ProjectUtils::Decimal local;
    ProjectUtils::Decimal usd;
    // A failed parse ends the test here, before the prices are used.
    ASSERT_TRUE(ProjectUtils::Decimal::TryParse("449.00", local));
    ASSERT_TRUE(ProjectUtils::Decimal::TryParse("4.99", usd));
    const StoreItemsIntegration::StandInProduct product("Coins3", "app.coins3", {local, "RUB"}, {usd, "USD"});
    const Product converted = ProductStatisticsConverter::Convert(product);
    EXPECT_EQ(converted.Name, "Coins3");
    EXPECT_EQ(converted.StoreID, "app.coins3");
    // Units are millionths, so 449.00 becomes 449,000,000. The outer parentheses keep the macro
    // from splitting the braces at their comma.
    EXPECT_EQ(converted.Price, (Price{Decimal::FromUnits(449'000'000), "RUB"}));
    EXPECT_EQ(converted.PriceInUSD, (Price{Decimal::FromUnits(4'990'000), "USD"}));
}

}  // namespace
}  // namespace Statistics
