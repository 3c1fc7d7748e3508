/*
 * Publishes the time on enable and start, then once per period from a routine that lives until
 * disabling.
 */
#include "util/views/TimerFormatterBehaviour.h"

#include <chrono>
#include <cmath>

namespace ProjectUtils {

void TimerFormatterBehaviour::UpdateText() {
    double seconds = std::chrono::duration<double>(GetTime()).count();
    // So 2.5 s shows as 2 and 3.5 s as 4.
    double rounded = std::nearbyint(seconds);  // the default rounding mode: halves to even
    FormatterBehaviour::UpdateText(
        std::chrono::duration_cast<platform::TimeSpan>(std::chrono::duration<double>(rounded)));
}

void TimerFormatterBehaviour::OnEnable() {
    StartRoutine(UpdateRoutine(this));
    UpdateText();
}

void TimerFormatterBehaviour::Start() {
    UpdateText();
}

void TimerFormatterBehaviour::OnDisable() {
    // Each enabling starts a new routine; one left over would refresh the label alongside it.
    StopAllRoutines();
}

engine::Routine TimerFormatterBehaviour::UpdateRoutine(TimerFormatterBehaviour* self) {
    while (true) {
        co_yield engine::WaitForSeconds{UpdatePeriod};
        self->UpdateText();
    }
}

}  // namespace ProjectUtils
