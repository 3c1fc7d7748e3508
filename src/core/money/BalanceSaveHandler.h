#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "core/money/Balance.h"
#include "core/welfare/SettingsReader.h"
#include "di/Deps.h"
#include "frame/game/BequestSettings.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

struct BalanceState {
    ProjectUtils::BigNumber Value;
};

// By hand, so that members keep their order for every JSON type; a missing member keeps its default.
template <class BasicJsonType>
void to_json(BasicJsonType& json, const BalanceState& state) {
    json = BasicJsonType::object();
    json["Value"] = state.Value;
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, BalanceState& state) {
    state.Value = json.value("Value", ProjectUtils::BigNumber());
}

// Keeps the coins under "Balance". A new life starts with the start balance plus the bequest, a
// bankruptcy with nothing.
class BalanceSaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SaveKey = "Balance";

    using Inject = di::Deps<Balance, SettingsReader, ProjectUtils::BequestSettings>;

    BalanceSaveHandler(std::shared_ptr<Balance> balance, std::shared_ptr<const SettingsReader> settings,
                       std::shared_ptr<const ProjectUtils::BequestSettings> bequest);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;

    BalanceState GetState() const { return BalanceState{m_Balance->Value()}; }
    BalanceState GetInitialState() const;
    BalanceState GetRestartState(const SaveSystem::RestartSettings& settings) const;

private:
    std::shared_ptr<Balance> m_Balance;
    std::shared_ptr<const SettingsReader> m_Settings;
    std::shared_ptr<const ProjectUtils::BequestSettings> m_Bequest;
};

}  // namespace GameCore
