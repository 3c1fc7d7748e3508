#pragma once

#include <memory>
#include <vector>

#include "meta/scene/ISwitchedPart.h"
#include "meta/scene/RocketPartVisualisator.h"
#include "util/time/cooldown/Notice.h"

namespace Meta::UI {

// The rocket as a whole: its design and its parts' silhouettes.
class Rocket {
public:
    Rocket(std::vector<std::shared_ptr<ISwitchedPart>> switchedParts,
           std::vector<std::shared_ptr<RocketPartVisualisator>> rocketParts);

    RocketDesign CurrentDesign() const { return m_Design; }
    // Acts on every set, also to the design shown.
    void SetCurrentDesign(RocketDesign design);
    void SwitchDesign() { SetCurrentDesign(FlipDesignType(m_Design)); }
    static RocketDesign FlipDesignType(RocketDesign design) {
        return design == RocketDesign::Interior ? RocketDesign::Exterior : RocketDesign::Interior;
    }
    // Only the parts seen in the design shown take the flag.
    void AllowToShowSilhouette(bool isAllowed);

    ServerCooldown::Notice<RocketDesign>& OnChangeDesign() { return m_OnChangeDesign; }

private:
    std::vector<std::shared_ptr<ISwitchedPart>> m_SwitchedParts;
    std::vector<std::shared_ptr<RocketPartVisualisator>> m_RocketParts;
    RocketDesign m_Design = RocketDesign::Exterior;
    ServerCooldown::Notice<RocketDesign> m_OnChangeDesign;
};

}  // namespace Meta::UI
