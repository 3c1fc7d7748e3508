#pragma once

#include <string>

#include "platform/culture/Culture.h"
#include "util/time/cooldown/Notice.h"

namespace Meta::RocketLogic {

// How a quest's part shows: in a grade, previewing one, and with its cooldown.
class IQuestVisualisator {
public:
    virtual ~IQuestVisualisator() = default;
    virtual void SetTemporaryGrade(const std::string& gradeKey, platform::TimeSpan cooldown) = 0;
    virtual void ReturnSelectedGrade() = 0;
    // Completes through OnComplete, at once or after the build animation.
    virtual void SetGrade(const std::string& gradeKey, bool showBuildAnimation) = 0;
    virtual ServerCooldown::Notice<>& OnComplete() = 0;
    virtual void StartCooldown(platform::TimeSpan duration, double fill) = 0;
    virtual void UpdateCooldown(platform::TimeSpan timeLeft) = 0;
    virtual void SetAsDisconnected() = 0;
    virtual void StopCooldown() = 0;
};

}  // namespace Meta::RocketLogic
