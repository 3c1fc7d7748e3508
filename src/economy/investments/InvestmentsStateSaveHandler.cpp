/*
 * Writes the collection's levels into the save and puts them back, choosing the source by the
 * version of the save being loaded.
 */
#include "economy/investments/InvestmentsStateSaveHandler.h"

#include <optional>
#include <string>
#include <vector>

#include "core/items/ItemsState.h"

namespace InvestmentsSystem {

bool InvestmentsStateSaveHandler::IsOldSave() const {
    // Without version information a save counts as current.
    return m_Version && m_Version->IsOlderVersion(UpgradableInvestmentsVersion);
}

void InvestmentsStateSaveHandler::Save(SaveSystem::IWriteValueContainer& container) {
    container.SetValue(std::string(SaveKey), InvestmentsState{m_Collection->SaveState()});
}

void InvestmentsStateSaveHandler::Load(const SaveSystem::IReadValueContainer& container) {
    std::vector<InvestmentState> states;
    if (IsOldSave()) {
        const auto items = container.GetValue<std::optional<GameCore::ItemsState>>(ItemsKey);
        for (const std::string& name : items ? items->Items : std::vector<std::string>{}) {
            if (const InvestmentInfoPtr info = m_Library->GetInvestment(name)) {
                // Plain items carry no level, so each becomes level 1, and a premium row gets the
                // non-consumable mark.
                states.push_back({info->Name, info->IsPremium, 1});
            }
        }
    } else if (const auto saved = container.GetValue<std::optional<InvestmentsState>>(SaveKey)) {
        states = saved->Investments;
    }
    // Also runs with an empty list, which clears the levels held before the load.
    m_Collection->LoadState(states);
}

}  // namespace InvestmentsSystem
