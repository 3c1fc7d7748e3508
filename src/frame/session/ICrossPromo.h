#pragma once

#include <cstdint>

namespace Ads {

// The maker's other game, promoted from the finale.
enum class CrossPromoApp : std::int32_t { Pellwick = 0 };

// The cross-promotion of that game; the attribution service serves it. Declared here, below the
// finale that shows it and the analytics that implement it.
class ICrossPromo {
public:
    virtual ~ICrossPromo() = default;
    virtual void ReportImpression(CrossPromoApp app) = 0;
    virtual void OpenStore(CrossPromoApp app) = 0;
};

}  // namespace Ads
