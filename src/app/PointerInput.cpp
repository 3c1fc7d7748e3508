/*
 * Filters SDL events, keeps track of what is pressed, and hands the position to Make, which maps
 * it from the window to the canvas. Translate depends on earlier calls, so one object must see the
 * whole stream of events in order. An empty result means that there is nothing to pass on to the
 * engine.
 */
#include "app/PointerInput.h"

#include <SDL_mouse.h>

#include "render/Letterbox.h"

namespace app {

using engine::PointerEvent;
using engine::Vector2;

std::optional<PointerEvent> PointerInput::Translate(const SDL_Event& event, Vector2 windowSize,
                                                    Vector2 canvasSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            m_MousePressed = true;
            return Make(PointerEvent::Kind::Down,
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, windowSize,
                        canvasSize, MousePointerId);
        case SDL_MOUSEMOTION:
            // The press remembered from the button event decides here, not the button state
            // carried by the motion event.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !m_MousePressed) {
                return std::nullopt;
            }
            return Make(PointerEvent::Kind::Move,
                        {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, windowSize,
                        canvasSize, MousePointerId);
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press that was accepted here, so letting go of a
            // button pressed elsewhere gives no stray Up.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !m_MousePressed) {
                return std::nullopt;
            }
            m_MousePressed = false;
            return Make(PointerEvent::Kind::Up,
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, windowSize,
                        canvasSize, MousePointerId);
        case SDL_MOUSEWHEEL: {
            // A purely sideways turn has no vertical amount and is dropped.
            if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.preciseY == 0.0f) {
                return std::nullopt;
            }
            // Where the mouse is, pressed or not; a "natural" wheel reports the other way round.
            std::optional<PointerEvent> scroll =
                Make(PointerEvent::Kind::Scroll,
                     {static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)},
                     windowSize, canvasSize, MousePointerId);
            // Make gives nothing for a window without area, so the amount is filled in only when
            // there is an event.
            if (scroll) {
                scroll->ScrollY = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                  : event.wheel.preciseY;
            }
            return scroll;
        }
        case SDL_FINGERDOWN: {
            if (FingerPointer(event.tfinger.fingerId) != 0) {
                return std::nullopt;  // already down
            }
            // Takes the first empty slot. With fingers 1 and 2 down and finger 1 lifted, slot 0 is
            // free and the next finger becomes pointer 1 again. The list grows only when all slots
            // are taken.
            std::size_t slot = 0;
            while (slot < m_Fingers.size() && m_Fingers[slot]) {
                ++slot;
            }
            if (slot == m_Fingers.size()) {
                m_Fingers.emplace_back();
            }
            m_Fingers[slot] = event.tfinger.fingerId;
            // Finger positions are fractions of the window.
            return Make(PointerEvent::Kind::Down,
                        {event.tfinger.x * windowSize.X, event.tfinger.y * windowSize.Y}, windowSize,
                        canvasSize, static_cast<int>(slot) + 1);
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = FingerPointer(event.tfinger.fingerId);
            if (id == 0) {
                return std::nullopt;
            }
            bool up = event.type == SDL_FINGERUP;
            if (up) {
                // The slot is emptied, not erased: erasing would shift the later fingers and
                // change their ids in the middle of a touch. The local id still holds the number
                // for the Up event.
                m_Fingers[id - 1].reset();
            }
            return Make(up ? PointerEvent::Kind::Up : PointerEvent::Kind::Move,
                        {event.tfinger.x * windowSize.X, event.tfinger.y * windowSize.Y}, windowSize,
                        canvasSize, id);
        }
        default:
            return std::nullopt;
    }
}

// The point isn't clamped, so a touch on the bars beside the canvas comes out with coordinates
// beyond its edges, which lets a drag go on past them.
std::optional<PointerEvent> PointerInput::Make(PointerEvent::Kind kind, Vector2 windowPoint,
                                               Vector2 windowSize, Vector2 canvasSize, int id) const {
    engine::render::Letterbox fit = engine::render::Letterbox::Fit(windowSize, canvasSize);
    if (fit.IsEmpty()) {
        return std::nullopt;
    }
    Vector2 canvas = fit.ToCanvas(windowPoint);
    return PointerEvent{kind, canvas.X, canvas.Y, id};
}

// Returns 0 for a finger that isn't down; this can't be confused with a finger's id, since those
// start at 1. An empty slot never equals a finger, whatever its number.
int PointerInput::FingerPointer(SDL_FingerID finger) const {
    for (std::size_t i = 0; i < m_Fingers.size(); ++i) {
        if (m_Fingers[i] == finger) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

}  // namespace app
