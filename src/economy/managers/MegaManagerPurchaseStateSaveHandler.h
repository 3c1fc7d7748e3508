/*
 * Carries the pending mega manager selection between the save and the shared
 * MegaManagerPurchaseSettings. A save reads it from there, a load overwrites it, and a new life
 * clears it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "economy/managers/MegaManagerPurchaseSettings.h"
#include "economy/managers/MegaManagerPurchaseState.h"
#include "frame/save/RecordHandler.h"

namespace BusinessSystem {

// Keeps the selection only while there is one; a new life drops it.
class MegaManagerPurchaseStateSaveHandler final
    : public SaveSystem::RecordHandler<MegaManagerPurchaseStateSaveHandler, MegaManagerPurchaseState> {
public:
    static constexpr std::string_view SaveKey = "MegaManagerPurchase";

    using Inject = di::Deps<MegaManagerPurchaseSettings>;
    explicit MegaManagerPurchaseStateSaveHandler(std::shared_ptr<MegaManagerPurchaseSettings> settings)
        : m_Settings(std::move(settings)) {}

    std::optional<MegaManagerPurchaseState> GetState() const {
        // With nothing selected there is no state to give, which leaves the record out of the
        // save.
        if (!m_Settings->IsBusinessSelected()) {
            return std::nullopt;
        }
        return MegaManagerPurchaseState{m_Settings->GetSelectedBusiness()};
    }
    void SetState(const std::optional<MegaManagerPurchaseState>& state) {
        // A missing record selects the empty name, which the settings count as no selection, so a
        // load also removes a choice made before it.
        m_Settings->SelectBusiness(state ? state->SelectedBusiness : std::string());
    }
    void Restart(const SaveSystem::RestartSettings&) override { m_Settings->Reset(); }

private:
    std::shared_ptr<MegaManagerPurchaseSettings> m_Settings;
};

}  // namespace BusinessSystem
