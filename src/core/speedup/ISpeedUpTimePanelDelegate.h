#pragma once

#include "core/speedup/GameSpeed.h"
#include "values/Duration.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace GameView {

// What the speed panel asks (the panel screen's IDelegate).
class ISpeedUpTimePanelDelegate {
public:
    virtual ~ISpeedUpTimePanelDelegate() = default;
    // Shown in its active look.
    virtual bool IsActive(GameSpeed speed) const = 0;
    virtual bool IsInteractable(GameSpeed speed) const = 0;
    virtual bool IsTimerRunning() const = 0;
    virtual ProjectUtils::TimeSpan GetTimeRemain() const = 0;
    // source: the tapped panel, where hints show.
    virtual void SetSpeed(GameSpeed speed, engine::RectTransform* source) = 0;
};

}  // namespace GameView
