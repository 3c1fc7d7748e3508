#pragma once

#include <memory>
#include <string_view>

#include "core/items/IBalance.h"
#include "core/items/IExperience.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"

namespace ProjectUtils {
class UpdateDispatcher;
}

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

// The bound name processor: the screens are refreshed after every call.
class PostingItemsNameProcessor final : public IItemsNameProcessor {
public:
    PostingItemsNameProcessor(std::shared_ptr<IItemsNameProcessor> inner,
                              std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher);
    void Activate(std::string_view itemName) override;
    void Deactivate(std::string_view itemName) override;

private:
    std::shared_ptr<IItemsNameProcessor> m_Inner;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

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

// A grant never takes the character down: an inventory item (other than a course) below the
// level held in its category is dropped.
class NotLowerItemsProcessor final : public IItemsProcessor {
public:
    NotLowerItemsProcessor(std::shared_ptr<const Inventory> inventory,
                           std::shared_ptr<IItemsProcessor> inner);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override { m_Inner->Deactivate(item); }
    void Restore(const ItemPtr& item) override { m_Inner->Restore(item); }

private:
    std::shared_ptr<const Inventory> m_Inventory;
    std::shared_ptr<IItemsProcessor> m_Inner;
};

class PremiumItemsNameProcessor final : public IPremiumItemsNameProcessor {
public:
    PremiumItemsNameProcessor(std::shared_ptr<const IItemsFactory> factory,
                              std::shared_ptr<IItemsProcessor> processor);
    void Activate(std::string_view itemName) override;

private:
    std::shared_ptr<const IItemsFactory> m_Factory;
    std::shared_ptr<IItemsProcessor> m_Processor;
};

}  // namespace GameCore
