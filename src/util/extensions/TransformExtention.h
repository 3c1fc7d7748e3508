#pragma once

#include "engine/RectTransform.h"

/* Scales both axes by one value, keeping the proportions. */
struct TransformExtention {
    static void SetScale(engine::RectTransform& transform, float value) {
        transform.SetLocalScale({value, value});
    }
};
