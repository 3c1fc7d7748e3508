/*
 * Ties the shared Balance to the record type that is saved for it. The handler keeps no coins of
 * its own: GetState reads the live balance, while SetState and Restart overwrite it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/money/Balance.h"
#include "core/money/BalanceState.h"
#include "core/welfare/SettingsReader.h"
#include "di/Deps.h"
#include "frame/game/BequestSettings.h"
#include "frame/save/RecordHandler.h"

namespace GameCore {

// Keeps the coins under "Balance". A new life starts with the start balance plus the bequest, a
// bankruptcy with nothing.
class BalanceSaveHandler final : public SaveSystem::RecordHandler<BalanceSaveHandler, BalanceState> {
public:
    static constexpr std::string_view SaveKey = "Balance";

    using Inject = di::Deps<Balance, SettingsReader, ProjectUtils::BequestSettings>;

    BalanceSaveHandler(std::shared_ptr<Balance> balance, std::shared_ptr<const SettingsReader> settings,
                       std::shared_ptr<const ProjectUtils::BequestSettings> bequest);

    BalanceState GetState() const { return BalanceState{m_Balance->Value()}; }
    // An empty state stands for no saved value and gives the start balance.
    void SetState(const std::optional<BalanceState>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

    BalanceState GetInitialState() const;
    // Depends on the coins held at the time of the call, so ask before changing the balance. With
    // a start balance of 50 and a bequest evaluated at 20 it gives 70.
    BalanceState GetRestartState(const SaveSystem::RestartSettings& settings) const;

private:
    std::shared_ptr<Balance> m_Balance;
    std::shared_ptr<const SettingsReader> m_Settings;
    std::shared_ptr<const ProjectUtils::BequestSettings> m_Bequest;
};

}  // namespace GameCore
