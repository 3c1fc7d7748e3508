#pragma once

#include <SDL_events.h>
#include <SDL_touch.h>

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Vector2.h"

namespace app {

// Turns SDL mouse and touch events into the engine's pointer events in canvas space. The mouse
// is pointer 0 and counts only with its left button, moving only while pressed (a phone has no
// hover), and its wheel scrolls where it stands; each finger gets the smallest free id from 1
// while it touches. The mouse events SDL makes up from touches are dropped, since the fingers are
// reported themselves.
class PointerInput {
public:
    static constexpr int MousePointerId = 0;

    // windowSize in window coordinates (what mouse events use); canvasSize in reference pixels.
    std::optional<engine::PointerEvent> Translate(const SDL_Event& event, engine::Vector2 windowSize,
                                                  engine::Vector2 canvasSize);

    bool IsMousePressed() const { return m_MousePressed; }

private:
    std::optional<engine::PointerEvent> Make(engine::PointerEvent::Kind kind, engine::Vector2 windowPoint,
                                             engine::Vector2 windowSize, engine::Vector2 canvasSize,
                                             int id) const;
    int FingerPointer(SDL_FingerID finger) const;

    bool m_MousePressed = false;
    std::vector<std::optional<SDL_FingerID>> m_Fingers;  // index + 1 is the pointer id; empty when free
};

}  // namespace app
