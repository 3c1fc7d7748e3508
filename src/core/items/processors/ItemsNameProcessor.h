#pragma once

#include <memory>
#include <string_view>

#include "core/items/IItemsFactory.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/items/IItemsProcessor.h"

namespace GameCore {

// Takes or drops an item by name through the root chain.
class ItemsNameProcessor final : public IItemsNameProcessor {
public:
    ItemsNameProcessor(std::shared_ptr<const IItemsFactory> factory,
                       std::shared_ptr<IItemsProcessor> processor);
    void Activate(std::string_view itemName) override;
    void Deactivate(std::string_view itemName) override;

private:
    std::shared_ptr<const IItemsFactory> m_Factory;
    std::shared_ptr<IItemsProcessor> m_Processor;
};

}  // namespace GameCore
