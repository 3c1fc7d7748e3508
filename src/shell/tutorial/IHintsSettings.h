#pragma once

namespace GameView {

// Implemented by the tutorial, hints and goals feature: the markers switch of the settings.
// Without it the markers switch does nothing.
class IHintsSettings {
public:
    virtual ~IHintsSettings() = default;
    virtual bool WillShowMarkers() const = 0;
    // False in a hard-mode life, where the switch is locked.
    virtual bool IsHintsAvailable() const = 0;
    virtual void EnableMarkers(bool enabled) = 0;
};

}  // namespace GameView
