#pragma once

namespace BusinessSystem {

// Whether attention marks may show (the markers switch and hard mode). Bound by the markers'
// side; without it the marks show.
class IMarkersPermission {
public:
    virtual ~IMarkersPermission() = default;
    virtual bool IsMarkersAllowed() const = 0;
};

}  // namespace BusinessSystem
