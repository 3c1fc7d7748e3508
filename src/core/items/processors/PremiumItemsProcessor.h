#pragma once

#include <memory>

#include "core/items/IBalance.h"
#include "core/items/IExperience.h"
#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"

namespace GameCore {

// Grants: a course arrives finished, and the price is added first so that the chain's payment
// leaves the balance as it was.
class PremiumItemsProcessor final : public IItemsProcessor {
public:
    PremiumItemsProcessor(std::shared_ptr<IBalance> balance, std::shared_ptr<IExperience> experience,
                          std::shared_ptr<IItemsProcessor> itemsProcessor);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override { m_ItemsProcessor->Deactivate(item); }
    void Restore(const ItemPtr& item) override { m_ItemsProcessor->Restore(item); }

private:
    std::shared_ptr<IBalance> m_Balance;
    std::shared_ptr<IExperience> m_Experience;
    std::shared_ptr<IItemsProcessor> m_ItemsProcessor;
};

}  // namespace GameCore
