#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/routine/RoutineRunner.h"
#include "frame/session/ISessionHandler.h"
#include "frame/session/ISessionTask.h"

namespace ProjectUtils {

// Runs the session tasks on its object: all of them when the application starts, and afresh on
// every later resume those that ask for it. It must be the last session handler.
class SessionTaskBehaviour final : public engine::Behaviour, public ISessionHandler {
public:
    explicit SessionTaskBehaviour(std::vector<std::shared_ptr<ISessionTask>> tasks);

    void OnResumeSession(SessionStatus status) override;
    void OnPauseSession() override {}

private:
    struct Work {
        std::shared_ptr<ISessionTask> Task;
        engine::RoutineHandle Routine;
    };

    void Restart(Work& work);

    std::vector<Work> m_Works;
};

}  // namespace ProjectUtils
