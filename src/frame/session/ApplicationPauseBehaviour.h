#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "frame/session/SessionDispatcher.h"

namespace ProjectUtils {

// Watches the engine's pause notices and hands them to the session dispatcher. Its start is the
// application's first resume, so every handler first hears of an application start, also when
// the application was paused before the first frame. Repeated notices with the same flag are
// ignored, so handlers see pause and resume strictly alternating.
class ApplicationPauseBehaviour final : public engine::Behaviour {
public:
    explicit ApplicationPauseBehaviour(std::shared_ptr<SessionDispatcher> dispatcher);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    std::shared_ptr<SessionDispatcher> m_SessionDispatcher;
    bool m_IsPaused = false;
    bool m_IsStarted = false;
};

}  // namespace ProjectUtils
