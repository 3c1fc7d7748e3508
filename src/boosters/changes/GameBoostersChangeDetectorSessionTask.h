#pragma once

#include <memory>

#include "boosters/changes/GameBoostersChangeDetector.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "frame/UpdateDispatcher.h"
#include "frame/session/ISessionTask.h"

namespace GameBoosters {

// Once a second for the whole run: refreshes the screens when a timed booster started or ran out.
class GameBoostersChangeDetectorSessionTask final : public ProjectUtils::ISessionTask {
public:
    static constexpr float PeriodSeconds = 1.0f;

    using Inject = di::Deps<GameBoostersChangeDetector, ProjectUtils::UpdateDispatcher>;
    GameBoostersChangeDetectorSessionTask(di::Required<GameBoostersChangeDetector> detector,
                                          di::Required<ProjectUtils::UpdateDispatcher> dispatcher)
        : m_Detector(std::move(detector)), m_Dispatcher(std::move(dispatcher)) {}

    bool ShouldRestartOnResume() const override { return false; }
    engine::Routine Start() override;

private:
    std::shared_ptr<GameBoostersChangeDetector> m_Detector;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

}  // namespace GameBoosters
