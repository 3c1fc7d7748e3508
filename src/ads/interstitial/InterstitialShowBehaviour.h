#pragma once

#include <memory>

#include "ads/interstitial/InterstitialLauncher.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/routine/Routine.h"
#include "frame/objects/Injectable.h"

namespace Ads {

// An interstitial from a screen's control or animation, when one may show at the call.
class InterstitialShowBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::Injectable<InterstitialShowBehaviour> {
public:
    using Inject = di::Deps<di::Optional<InterstitialLauncher>>;
    void Init(di::Optional<InterstitialLauncher> interstitial) { m_Interstitial = std::move(interstitial); }

    void Show();
    // Waits in game time only when one may show now; asks again at the end of the wait.
    void WaitAndShow(float durationInSeconds);
    // Shows once when this component is next disabled.
    void ShowOnClose() { m_ShowOnClose = true; }

protected:
    void OnDisable() override;

private:
    engine::Routine WaitThenShow(float durationInSeconds);

    std::shared_ptr<InterstitialLauncher> m_Interstitial;
    bool m_ShowOnClose = false;
};

}  // namespace Ads
