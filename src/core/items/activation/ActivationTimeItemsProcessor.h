#pragma once

#include <memory>

#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/PrevPaymentInfo.h"

namespace GameCore {

// The activation-time step of the chains. Restore records nothing: the dates come from the save.
class ActivationTimeItemsProcessor final : public IItemsProcessor {
public:
    ActivationTimeItemsProcessor(std::shared_ptr<ActivationTime> activationTime,
                                 std::shared_ptr<PrevPaymentInfo> prevPaymentInfo,
                                 std::shared_ptr<const Inventory> inventory);

    // For a transport, the one held before the new one in inventory order stops paying today
    // (transport pays for a single item) although it stays held.
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override;
    void Restore(const ItemPtr&) override {}

private:
    std::shared_ptr<ActivationTime> m_ActivationTime;
    std::shared_ptr<PrevPaymentInfo> m_PrevPaymentInfo;
    std::shared_ptr<const Inventory> m_Inventory;
};

}  // namespace GameCore
