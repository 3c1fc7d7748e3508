#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/dismissal/DependencySet.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/Inventory.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "store/activation/IActivationHandler.h"

namespace SelectedInventoryItemsImplementation {

using ItemsMap = std::map<std::string, std::string, std::less<>>;

// The one item the character uses, per category.
class SelectedInventoryItems {
public:
    void AddItem(const std::string& category, const std::string& itemName) { m_Items[category] = itemName; }
    void RemoveByCategory(std::string_view category);
    bool Contains(std::string_view category) const { return m_Items.contains(category); }
    bool Contains(std::string_view category, std::string_view itemName) const;
    // False, giving the empty text, for a category without an entry.
    bool TryGetItem(std::string_view category, std::string& item) const;
    const ItemsMap& GetItems() const { return m_Items; }

private:
    ItemsMap m_Items;
};

// Keeps the selected transport in step with the inventory: a transport good enough for the held
// jobs becomes the selected one, and giving up the selected one selects the best still held (or
// none).
class TransportActivationHandler final : public GameCore::ICategoryItemsProcessor,
                                         public StoreItemsActivation::IActivationHandler {
public:
    static constexpr std::string_view TransportCategory = "Transport";

    using Inject = di::Deps<GameCore::Inventory, SelectedInventoryItems, GameCore::DependencySet>;
    TransportActivationHandler(std::shared_ptr<const GameCore::Inventory> inventory,
                               std::shared_ptr<SelectedInventoryItems> selected,
                               std::shared_ptr<const GameCore::DependencySet> dependencies);

    const std::string& Category() const override { return m_Category; }
    void Activate(const GameCore::ItemPtr& item) override;
    void Deactivate(const GameCore::ItemPtr& item) override;
    void Restore(const GameCore::ItemPtr&) override {}
    // A store item is handled as the held inventory item of its name.
    void OnActivated(const StoreItems::Item& item) override;

private:
    std::string m_Category{TransportCategory};
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<SelectedInventoryItems> m_SelectedInventoryItems;
    std::shared_ptr<const GameCore::DependencySet> m_Dependencies;
};

// The record under "SelectedItems".
struct State {
    ItemsMap Items;
};

SAVE_RECORD(State, Items)

// Keeps the selection under "SelectedItems"; a new life keeps it.
class SelectedItemsSaveHandler final : public SaveSystem::RecordHandler<SelectedItemsSaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "SelectedItems";

    using Inject = di::Deps<SelectedInventoryItems>;
    explicit SelectedItemsSaveHandler(std::shared_ptr<SelectedInventoryItems> selected)
        : m_SelectedInventoryItems(std::move(selected)) {}

    State GetState() const { return {m_SelectedInventoryItems->GetItems()}; }
    // Saved entries are set over those present.
    void SetState(const std::optional<State>& state);
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<SelectedInventoryItems> m_SelectedInventoryItems;
};

// The selected transport's installer. No list installs it: the game keeps no selection.
class SelectedInventoryItemsConfigurator final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace SelectedInventoryItemsImplementation
