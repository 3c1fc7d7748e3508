#pragma once

#include <memory>

#include "core/items/IBalance.h"
#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"

namespace GameCore {

// Charges the price on taking and gives back the refund on dropping. Too few coins never stop
// the activation: requirements are checked before an item reaches the chain.
class OneTimePaidItemsProcessor final : public IItemsProcessor {
public:
    explicit OneTimePaidItemsProcessor(std::shared_ptr<IBalance> balance);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override;
    void Restore(const ItemPtr&) override {}

private:
    std::shared_ptr<IBalance> m_Balance;
};

}  // namespace GameCore
