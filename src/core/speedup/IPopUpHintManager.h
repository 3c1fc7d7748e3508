#pragma once

#include <string>

#include "core/speedup/PopUpHintLocation.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace GameView {

// Implemented by the pop-up hint of the main game interface (GameView::PopUpHintManager). Without it
// no hint shows.
class IPopUpHintManager {
public:
    virtual ~IPopUpHintManager() = default;
    // text: a localization key.
    virtual void Show(const std::string& text, engine::RectTransform* source, PopUpHintLocation location,
                      bool pinToSource) = 0;
};

}  // namespace GameView
