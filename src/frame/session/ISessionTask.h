#pragma once

#include "engine/routine/Routine.h"

namespace ProjectUtils {

// A long-lived step sequence that runs from the application start (automatic save, clock sync,
// mail checks). Tasks that ask for it are started afresh on every resume.
class ISessionTask {
public:
    virtual ~ISessionTask() = default;
    virtual bool ShouldRestartOnResume() const = 0;
    virtual engine::Routine Start() = 0;
};

}  // namespace ProjectUtils
