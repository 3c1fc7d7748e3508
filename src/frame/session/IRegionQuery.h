#pragma once

namespace Statistics {

// Whether the player is in the United States as far as US-only reports may trust it. The region
// feature implements it; while it is not bound, the player counts as outside.
class IRegionQuery {
public:
    virtual ~IRegionQuery() = default;
    // The region came from the player's IP address (this run or a saved one).
    virtual bool IsIPBased() const = 0;
    virtual bool IsUSRegion() const = 0;
};

}  // namespace Statistics
