/*
 * Rebuilds the held items from saved names and empties them for a new life. SetState and Restart
 * both start from ClearState; loading then creates each name through the factory and hands it to
 * the root chain.
 */
#include "core/items/ItemsSaveHandler.h"

#include "core/items/IItem.h"
#include "core/items/ItemsState.h"
#include "engine/Log.h"
#include "values/Assert.h"

namespace GameCore {

ItemsSaveHandler::ItemsSaveHandler(std::shared_ptr<Inventory> inventory,
                                   std::shared_ptr<IDependencySet> dependency,
                                   std::shared_ptr<const IItemsFactory> factory,
                                   std::shared_ptr<IItemsProcessor> root)
    : m_Inventory(std::move(inventory)),
      m_Dependency(std::move(dependency)),
      m_Factory(std::move(factory)),
      m_Root(std::move(root)) {
    DebugUtils::Assert::IsNotNull(m_Inventory);
    DebugUtils::Assert::IsNotNull(m_Dependency);
    DebugUtils::Assert::IsNotNull(m_Factory);
    DebugUtils::Assert::IsNotNull(m_Root);
}

// A missing record becomes an empty state, which still clears what is held.
void ItemsSaveHandler::SetState(const std::optional<ItemsState>& state) {
    Apply(state ? *state : ItemsState{});
}

void ItemsSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    ClearState();
}

// The dependencies need their own clearing because the chain's Deactivate, which would remove
// them, is not run.
void ItemsSaveHandler::ClearState() {
    m_Dependency->Clear();
    m_Inventory->Clear();
}

void ItemsSaveHandler::Apply(const ItemsState& state) {
    ClearState();
    // Saved order is kept, since it becomes the inventory order again.
    for (const std::string& name : state.Items) {
        const ItemPtr item = m_Factory->Create(name);
        if (!item) {
            engine::Log::Warning("ItemsSaveHandler: no item is named \"" + name + "\", it is not restored");
            continue;
        }
        m_Root->Restore(item);
    }
}

}  // namespace GameCore
