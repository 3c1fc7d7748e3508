#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"

namespace GameView {

// The alert's coins video shows only while the advertising can serve it.
class ItemsAlertVideoBehaviour final : public engine::Behaviour {
public:
    // Set with the screen.
    Ads::RewardedVideoLaunchBehaviour* Launch = nullptr;

protected:
    void Awake() override {
        if (Launch) {
            Launch->GetGameObject().SetActive(Launch->IsAvailable());
        }
    }
};

}  // namespace GameView
