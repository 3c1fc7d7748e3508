#pragma once

namespace GameView {

// Implemented by the pets: what their "Pets" marker asks. Without the pets the marker stays off.
class IPetsMarkersInfo {
public:
    virtual ~IPetsMarkersInfo() = default;
    // Some owned pet is not fed.
    virtual bool HasHungryPets() const = 0;
};

}  // namespace GameView
