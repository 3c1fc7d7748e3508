/*
 * Turns the collection's item states into a record of names and status words, and back. Saving
 * lists just the items that are not Idle; loading resets the whole collection and then applies the
 * entries over it.
 */
#include "collections/houses/SimpleCollectionSaveHandler.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

SimpleCollectionSaveHandler::SimpleCollectionSaveHandler(std::shared_ptr<SimpleCollection> collection)
    : m_Collection(std::move(collection)) {
    DebugUtils::Assert::IsNotNull(m_Collection);
}

SimpleItemState SimpleCollectionSaveHandler::StateFromName(std::string_view name) {
    if (name == LegacyCollected) {
        return SimpleItemState::Completed;
    }
    for (const SimpleItemState state : {SimpleItemState::Idle, SimpleItemState::Active,
                                        SimpleItemState::Completed, SimpleItemState::Cooldown}) {
        if (name == SimpleItemStateName(state) || name == std::to_string(static_cast<int>(state))) {
            return state;
        }
    }
    return SimpleItemState::Idle;
}

SimpleCollectionState SimpleCollectionSaveHandler::GetState() const {
    SimpleCollectionState state;
    for (const SimpleItemPtr& item : m_Collection->GetAllItems()) {
        if (item->State() != SimpleItemState::Idle) {
            state.Items.push_back({item->Name(), std::string(SimpleItemStateName(item->State()))});
        }
    }
    return state;
}

void SimpleCollectionSaveHandler::SetState(const std::optional<SimpleCollectionState>& state) {
    // Comes before the check for a record, so a missing one still clears old progress, and an item
    // the record leaves out keeps the state its reset gives.
    m_Collection->Reset();
    if (!state) {
        return;
    }
    for (const SimpleState& entry : state->Items) {
        // An entry whose name finds no item is passed over; the rest still load.
        if (const SimpleItemPtr item = m_Collection->GetItem(entry.Name)) {
            item->SetState(StateFromName(entry.Status));
        }
    }
}

}  // namespace GameCollection
