#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "core/welfare/LifeTime.h"
#include "core/welfare/SettingsReader.h"
#include "core/welfare/Welfare.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

struct WelfareState {
    double Health = 0.0;
    double Happiness = 0.0;
    std::uint32_t Age = 0;
    // Months.
    double LifeEnergy = 0.0;
};

// By hand, so that members keep their order for every JSON type; a missing member keeps its default.
template <class BasicJsonType>
void to_json(BasicJsonType& json, const WelfareState& state) {
    json = BasicJsonType::object();
    json["Health"] = state.Health;
    json["Happiness"] = state.Happiness;
    json["Age"] = state.Age;
    json["LifeEnergy"] = state.LifeEnergy;
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, WelfareState& state) {
    const WelfareState defaults;
    state.Health = json.value("Health", defaults.Health);
    state.Happiness = json.value("Happiness", defaults.Happiness);
    state.Age = json.value("Age", defaults.Age);
    state.LifeEnergy = json.value("LifeEnergy", defaults.LifeEnergy);
}

// Keeps health, happiness, age and life energy under "Welfare". Every new life starts afresh
// except a bankruptcy, which keeps them.
class WelfareSaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SaveKey = "Welfare";

    WelfareSaveHandler(std::shared_ptr<LifeTime> lifeTime, std::shared_ptr<Welfare> health,
                       std::shared_ptr<Welfare> happiness, std::shared_ptr<const SettingsReader> settings);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;

    WelfareState GetState() const;
    WelfareState GetInitialState() const;

private:
    void Apply(const WelfareState& state);

    std::shared_ptr<LifeTime> m_LifeTime;
    std::shared_ptr<Welfare> m_Health;
    std::shared_ptr<Welfare> m_Happiness;
    std::shared_ptr<const SettingsReader> m_Settings;
};

}  // namespace GameCore
