/*
 * Turns an item name into an item through the factory and hands it to the processor, which does
 * the actual taking or dropping.
 */
#include "core/items/processors/ItemsNameProcessor.h"

#include <memory>
#include <string_view>
#include <utility>

#include "core/items/IItem.h"
#include "core/items/IItemsFactory.h"
#include "core/items/IItemsProcessor.h"
#include "values/Assert.h"

namespace GameCore {

ItemsNameProcessor::ItemsNameProcessor(std::shared_ptr<const IItemsFactory> factory,
                                       std::shared_ptr<IItemsProcessor> processor)
    : m_Factory(std::move(factory)), m_Processor(std::move(processor)) {
    DebugUtils::Assert::IsNotNull(m_Factory.get());
    DebugUtils::Assert::IsNotNull(m_Processor.get());
}

void ItemsNameProcessor::Activate(std::string_view itemName) {
    // When the factory gives no item, the call ends without reaching the processor.
    if (ItemPtr item = m_Factory->Create(itemName)) {
        m_Processor->Activate(item);
    }
}

void ItemsNameProcessor::Deactivate(std::string_view itemName) {
    // The item comes from the factory, not from the inventory, so later steps have to recognise
    // the held one by name.
    if (ItemPtr item = m_Factory->Create(itemName)) {
        m_Processor->Deactivate(item);
    }
}

}  // namespace GameCore
