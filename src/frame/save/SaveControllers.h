#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Required.h"
#include "engine/routine/Routine.h"
#include "frame/save/SaveProcessor.h"
#include "frame/session/ISessionHandler.h"
#include "frame/session/ISessionTask.h"

namespace SaveSystem {

// Saves whenever the application is paused. Bound as the first session handler, so the save
// holds the records as they were before any other pause handler ran.
class SaveController final : public ProjectUtils::ISessionHandler {
public:
    using Inject = di::Deps<SaveProcessor>;

    explicit SaveController(di::Required<SaveProcessor> processor);

    void OnPauseSession() override;
    void OnResumeSession(ProjectUtils::SessionStatus status) override {}

private:
    std::shared_ptr<SaveProcessor> m_Processor;
};

// Saves every period of real time while the application runs. Restarted on every resume, so
// the first save after a start or a resume comes a whole period later.
class AutoSaveController final : public ProjectUtils::ISessionTask {
public:
    static constexpr float AutoSavePeriod = 30.0f;

    using Inject = di::Deps<SaveProcessor>;

    explicit AutoSaveController(di::Required<SaveProcessor> processor, float autoSavePeriod = AutoSavePeriod);

    bool ShouldRestartOnResume() const override { return true; }
    engine::Routine Start() override;

private:
    std::shared_ptr<SaveProcessor> m_Processor;
    float m_AutoSavePeriod;
};

}  // namespace SaveSystem
