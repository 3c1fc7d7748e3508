#pragma once

#include "frame/session/SessionStatus.h"

namespace ProjectUtils {

// Told when the application pauses and when it comes back.
class ISessionHandler {
public:
    virtual ~ISessionHandler() = default;
    virtual void OnResumeSession(SessionStatus status) = 0;
    virtual void OnPauseSession() = 0;
};

}  // namespace ProjectUtils
