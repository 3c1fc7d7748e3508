/*
 * Picks one text from a list by the categories held and fires it from Start(). GetText() reads the
 * inventory anew on each call, but a later change of holdings fires nothing by itself.
 */
#include "ui/alerts/balance/AlertConditionalMessageBehaviour.h"

#include <algorithm>

namespace GameView {

bool AlertConditionalMessageBehaviour::Message::IsActive(const GameCore::Inventory& inventory) const {
    return std::all_of(Categories.begin(), Categories.end(),
                       [&](const std::string& category) { return inventory.HasCategory(category); });
}

int AlertConditionalMessageBehaviour::Message::CompareTo(const Message& other) const {
    const std::size_t mine = Categories.size();
    const std::size_t theirs = other.Categories.size();
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

std::string AlertConditionalMessageBehaviour::GetText() const {
    const Message* chosen = nullptr;
    for (const Message& message : m_Messages) {
        // Without an inventory only messages with no categories can apply, the same ones that
        // all_of accepts over an empty list.
        const bool active = m_Inventory ? message.IsActive(*m_Inventory) : message.Categories.empty();
        // Strictly greater, so of two active messages with one category each the earlier stays
        // chosen.
        if (active && (chosen == nullptr || message.CompareTo(*chosen) > 0)) {
            chosen = &message;
        }
    }
    if (chosen == nullptr) {
        return {};
    }
    return m_Localization ? chosen->Text.ToString(*m_Localization) : chosen->Text.m_LocalizationPattern;
}

void AlertConditionalMessageBehaviour::Start() {
    if (m_Inventory) {
        m_OnTextChanged.Invoke(GetText());
    }
}

}  // namespace GameView
