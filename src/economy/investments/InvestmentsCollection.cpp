/*
 * Keeps investment levels by name and converts them to and from saved states. Lookups walk the
 * list and compare names. The items sit behind pointers, so a reference from GetInvestment stays
 * good while the list grows, but not after LoadState, which drops the old items. Items at level 0
 * remain in the list and are left out of the active ones, and so of the save.
 */
#include "economy/investments/InvestmentsCollection.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace InvestmentsSystem {

// A marked state at level 0 becomes level 1; one at 12,000 becomes 10,000.
InvestmentItem::InvestmentItem(const InvestmentState& state)
    : m_Name(state.Name),
      m_Level(state.Level == 0 && state.HasNonConsumableUpgrade ? 1 : std::min(state.Level, MaxLevel)),
      m_NonConsumable(state.HasNonConsumableUpgrade) {}

bool InvestmentItem::Upgrade(bool isNonConsumable) {
    if (isNonConsumable) {
        if (m_NonConsumable) {
            return false;
        }
        m_NonConsumable = true;
    }
    ++m_Level;
    return true;
}

InvestmentItem& InvestmentsCollection::GetInvestment(std::string_view name) {
    for (const auto& item : m_Items) {
        if (item->Name() == name) {
            return *item;
        }
    }
    m_Items.push_back(std::make_unique<InvestmentItem>(std::string(name)));
    return *m_Items.back();
}

std::uint32_t InvestmentsCollection::GetLevel(std::string_view name) const {
    for (const auto& item : m_Items) {
        if (item->Name() == name) {
            return item->Level();
        }
    }
    return 0;
}

std::vector<const InvestmentItem*> InvestmentsCollection::GetAllActiveInvestments() const {
    std::vector<const InvestmentItem*> active;
    for (const auto& item : m_Items) {
        if (item->Level() > 0) {
            active.push_back(item.get());
        }
    }
    return active;
}

std::vector<InvestmentState> InvestmentsCollection::SaveState() const {
    std::vector<InvestmentState> states;
    for (const InvestmentItem* item : GetAllActiveInvestments()) {
        states.push_back(item->GetState());
    }
    return states;
}

void InvestmentsCollection::LoadState(const std::vector<InvestmentState>& states) {
    m_Items.clear();
    for (const InvestmentState& state : states) {
        auto item = std::make_unique<InvestmentItem>(state);
        // Compared before the item is moved into the list, since the pointer is empty afterwards.
        // A level raised from 0 to 1 gives no warning.
        if (item->Level() < state.Level) {
            engine::Log::Warning("The investment " + state.Name + " was saved at level " +
                                 std::to_string(state.Level) + "; it stands at level " +
                                 std::to_string(item->Level()));
        }
        bool replaced = false;
        for (auto& existing : m_Items) {
            if (existing->Name() == state.Name) {
                // The place of the first state is kept: A, B, A loads as A, B with the last A's
                // level.
                existing = std::move(item);
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            m_Items.push_back(std::move(item));
        }
    }
}

// Entries stay, even at level 0, so references to them remain valid.
void InvestmentsCollection::Reset() {
    for (auto& item : m_Items) {
        item->Reset();
    }
}

}  // namespace InvestmentsSystem
