/*
 * Grants an item by name: the factory makes it and the premium processor chain receives it. There
 * is no way to drop an item here.
 */
#include "core/items/processors/PremiumItemsNameProcessor.h"

#include <memory>
#include <string_view>
#include <utility>

#include "core/items/IItem.h"
#include "core/items/IItemsFactory.h"
#include "core/items/IItemsProcessor.h"
#include "values/Assert.h"

namespace GameCore {

PremiumItemsNameProcessor::PremiumItemsNameProcessor(std::shared_ptr<const IItemsFactory> factory,
                                                     std::shared_ptr<IItemsProcessor> processor)
    : m_Factory(std::move(factory)), m_Processor(std::move(processor)) {
    DebugUtils::Assert::IsNotNull(m_Factory.get());
    DebugUtils::Assert::IsNotNull(m_Processor.get());
}

void PremiumItemsNameProcessor::Activate(std::string_view itemName) {
    // A name that yields no item changes neither the balance nor the inventory, since the chain is
    // not called.
    if (ItemPtr item = m_Factory->Create(itemName)) {
        m_Processor->Activate(item);
    }
}

}  // namespace GameCore
