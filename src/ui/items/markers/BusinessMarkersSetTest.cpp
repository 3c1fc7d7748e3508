/*
 * Checks the direct answer of the business marker set against a fake manager, covering its flag
 * both ways, a foreign name and an absent manager.
 */
#include "ui/items/markers/BusinessMarkersSet.h"

#include <gtest/gtest.h>

#include <memory>

namespace Markers {
namespace {

// The set asks only IsAvailableToStartCollecting; the other overrides return fixed values so that
// the class can be instantiated.
class FakeBusinesses final : public PaymentsSystem::IBusinessManager {
public:
    std::size_t GetBusinessesCount() const override { return 1; }
    bool IsCompleted(std::size_t) const override { return true; }
    ProjectUtils::BigNumber GetUpgradeCost(std::size_t) const override { return ProjectUtils::BigNumber(); }
    ProjectUtils::BigNumber GetIncomePerGameDay(std::size_t) const override { return {}; }
    bool IsAvailableToStartCollecting() const override { return Idle; }
    bool Idle = false;
};

TEST(BusinessMarkersSetTest, ItsNameIsMarkedWhileABoughtBusinessWaitsForATap) {
    auto businesses = std::make_shared<FakeBusinesses>();
    const BusinessMarkersSet set(businesses, "Business");
    EXPECT_FALSE(set.IsMarked("Business")) << "every run is under way";
    businesses->Idle = true;
    EXPECT_TRUE(set.IsMarked("Business"));
    // Idle is still true, so only the name can make this false.
    EXPECT_FALSE(set.IsMarked("Bank")) << "another marker";
    // The set tests the pointer before calling through it, so a null manager answers off.
    EXPECT_FALSE(BusinessMarkersSet(nullptr, "Business").IsMarked("Business")) << "no businesses, no marker";
}

}  // namespace
}  // namespace Markers
