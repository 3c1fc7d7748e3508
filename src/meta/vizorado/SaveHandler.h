#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "meta/vizorado/Vizorado.h"
#include "meta/vizorado/VizoradoEnergy.h"
#include "meta/vizorado/VizoradoIncomeCalculator.h"
#include "meta/vizorado/VizoradoValues.h"
#include "values/BigNumber.h"

namespace Vizorado {

struct State {
    // Unix seconds of the minimum date: no cooldown.
    static constexpr std::int64_t NoCooldown = -62135596800;

    int CurrentEnergy = 0;
    std::int64_t CooldownFinishTime = 0;
    ProjectUtils::BigNumber IncomePerClick;
    ProjectUtils::BigNumber ResidualValue;
    int Level = 0;
    double CooldownMilliseconds = 0.0;
};

SAVE_RECORD(State, CurrentEnergy, CooldownFinishTime, IncomePerClick, ResidualValue, Level,
            CooldownMilliseconds)

// The machine under "Vizorado": a missing record reads as zeros, which refills it at the start
// values. A new life starts it again but leaves a running cooldown and the x2 booster alone.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "Vizorado";

    using Inject = di::Deps<VizoradoEnergy, Vizorado, VizoradoIncomeCalculator, Upgrader, VizoradoValues,
                            ProjectUtils::IServerTime>;
    SaveHandler(di::Required<VizoradoEnergy> energy, di::Required<Vizorado> machine,
                di::Required<VizoradoIncomeCalculator> calculator, di::Required<Upgrader> upgrader,
                di::Required<VizoradoValues> values, di::Required<const ProjectUtils::IServerTime> clock)
        : m_Energy(std::move(energy)),
          m_Vizorado(std::move(machine)),
          m_Calculator(std::move(calculator)),
          m_Upgrader(std::move(upgrader)),
          m_Values(std::move(values)),
          m_Clock(std::move(clock)) {}

    State GetState() const;
    void SetState(const std::optional<State>& state);
    void Restart(const SaveSystem::RestartSettings&) override;

private:
    std::shared_ptr<VizoradoEnergy> m_Energy;
    std::shared_ptr<Vizorado> m_Vizorado;
    std::shared_ptr<VizoradoIncomeCalculator> m_Calculator;
    std::shared_ptr<Upgrader> m_Upgrader;
    std::shared_ptr<VizoradoValues> m_Values;
    std::shared_ptr<const ProjectUtils::IServerTime> m_Clock;
};

}  // namespace Vizorado
