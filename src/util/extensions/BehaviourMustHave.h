#pragma once

#include "engine/Component.h"

// Small helpers on engine objects for screens.
struct BehaviourMustHave {
    static void SetActive(engine::Component& behaviour, bool active) {
        behaviour.GetGameObject().SetActive(active);
    }
    static void DestroyGameObject(engine::Component& behaviour) { behaviour.GetGameObject().Destroy(); }
};
