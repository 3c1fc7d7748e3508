#pragma once

#include "core/speedup/PopUpHintLocation.h"
#include "di/detail/Source.h"
#include "engine/Component.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace GameView {

// Where a locked section button shows its hint: beside the button, or beside a source of its own.
struct HintSettings {
    bool Custom = false;
    engine::RectTransform* Source = nullptr;
    PopUpHintLocation Location = PopUpHintLocation::Center;
};

}  // namespace GameView
