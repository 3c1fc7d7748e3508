/*
 * Declares the entry point for granting items by name, which joins an item factory to a processor.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/items/IItemsFactory.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/IPremiumItemsNameProcessor.h"

namespace GameCore {

class PremiumItemsNameProcessor final : public IPremiumItemsNameProcessor {
public:
    PremiumItemsNameProcessor(std::shared_ptr<const IItemsFactory> factory,
                              std::shared_ptr<IItemsProcessor> processor);
    void Activate(std::string_view itemName) override;

private:
    std::shared_ptr<const IItemsFactory> m_Factory;
    // What a grant means, such as covering the price, is decided by the processor supplied here.
    std::shared_ptr<IItemsProcessor> m_Processor;
};

}  // namespace GameCore
