#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "ui/items/markers/views/MarkerObserver.h"
#include "ui/items/markers/views/ResolvedMarkers.h"

namespace Markers {

// Flashes its target for a while when its marker turns on during a post while the screen shows;
// a marker found on when the screen opens does not flash.
class MarkerTemporaryIndicatorBehaviour final : public MarkerObserver<MarkerTemporaryIndicatorBehaviour> {
public:
    std::string m_Marker;
    // Real seconds.
    float m_Duration = 1.0f;
    engine::GameObject* m_Target = nullptr;

    // Stops a running flash and hides the target.
    void Hide();
    bool IsShowing() const { return m_Showing.IsRunning(); }

protected:
    void UpdateView(bool animated) override;

private:
    engine::Routine ShowFor(float seconds);

    bool m_IsMarked = false;
    ResolvedMarkers m_Resolved;
    engine::RoutineHandle m_Showing;
};

}  // namespace Markers
