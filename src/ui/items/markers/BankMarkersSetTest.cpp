#include "ui/items/markers/BankMarkersSet.h"

#include <gtest/gtest.h>

#include <memory>

namespace Markers {
namespace {

class FakeBank final : public GameView::IBankMarkersInfo {
public:
    bool HasFinishedDeposits() const override { return Finished; }
    bool Finished = false;
};

TEST(BankMarkersSetTest, TheBankMarkerShowsOnlyWhileADepositWaitsToBeCollected) {
    auto bank = std::make_shared<FakeBank>();
    const BankMarkersSet set("Bank", bank);
    EXPECT_FALSE(set.IsMarked("Bank"));
    bank->Finished = true;
    EXPECT_TRUE(set.IsMarked("Bank"));
    EXPECT_FALSE(set.IsMarked("Business"));
    EXPECT_FALSE(BankMarkersSet("Bank", nullptr).IsMarked("Bank")) << "no bank, no marker";
}

}  // namespace
}  // namespace Markers
