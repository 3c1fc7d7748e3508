#pragma once

#include "engine/routine/Routine.h"
#include "platform/culture/Culture.h"
#include "util/views/FormatterBehaviour.h"

namespace ProjectUtils {

// A remaining time on a label, re-read once a second while enabled.
class TimerFormatterBehaviour : public FormatterBehaviour<platform::TimeSpan> {
public:
    static constexpr float UpdatePeriod = 1.0f;

    // Publishes GetTime() in whole seconds, halves to even.
    void UpdateText();

protected:
    virtual platform::TimeSpan GetTime() const = 0;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    static engine::Routine UpdateRoutine(TimerFormatterBehaviour* self);
};

}  // namespace ProjectUtils
