/*
 * Declares a badge that polls the income booster from a routine and switches one object on or off
 * to match.
 */
#pragma once

#include <memory>

#include "boosters/income/IncomeBooster.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/routine/Routine.h"
#include "frame/objects/Injectable.h"

namespace GameBoosters {

// Shows its target while job income is doubled, looking again once a second while enabled.
class JobIncomeBoosterBadgeBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::Injectable<JobIncomeBoosterBadgeBehaviour> {
public:
    static constexpr float PeriodSeconds = 1.0f;

    using Inject = di::Deps<IncomeBooster>;
    // The booster may be absent: the pointer is then null and Refresh keeps the target hidden.
    void Init(di::Optional<IncomeBooster> incomeBooster) { m_IncomeBooster = std::move(incomeBooster); }

    engine::GameObject* Target = nullptr;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The routine holds a raw pointer to the behaviour across its waits, so it must be stopped
    // before the object goes.
    static engine::Routine Watch(JobIncomeBoosterBadgeBehaviour* self);

    std::shared_ptr<const IncomeBooster> m_IncomeBooster;
    engine::RoutineHandle m_Watch;
};

}  // namespace GameBoosters
