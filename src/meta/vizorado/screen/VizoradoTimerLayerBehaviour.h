#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace VizoradoView {

// Swaps the machine's controls for the refill's countdown and back.
class VizoradoTimerLayerBehaviour final : public engine::Behaviour {
public:
    // Shown while the countdown runs.
    std::vector<engine::GameObject*> ActiveObjects;
    // Hidden while it runs.
    std::vector<engine::GameObject*> DisableObjects;

    void Toggle(bool active) {
        for (engine::GameObject* object : ActiveObjects) {
            object->SetActive(active);
        }
        for (engine::GameObject* object : DisableObjects) {
            object->SetActive(!active);
        }
    }
    bool IsShown() const { return !ActiveObjects.empty() && ActiveObjects.front()->IsActiveSelf(); }
};

}  // namespace VizoradoView
