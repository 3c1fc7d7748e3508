#pragma once

#include <memory>

#include "values/Duration.h"

namespace TimerView {

// What a cell's timer counts.
class ITimer {
public:
    virtual ~ITimer() = default;
    virtual bool IsActive() const = 0;
    virtual ProjectUtils::Duration PeriodsRemain() const = 0;
};

using TimerPtr = std::shared_ptr<ITimer>;

}  // namespace TimerView
