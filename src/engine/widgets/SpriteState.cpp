/*
 * Picks the sprite string for a selection state, with an empty one for Normal.
 */
#include "engine/widgets/SpriteState.h"

namespace engine::widgets {

const std::string& SpriteState::For(SelectionState state) const {
    // Static, because the returned reference must outlive the call.
    static const std::string None;
    switch (state) {
        case SelectionState::Highlighted:
            return Highlighted;
        case SelectionState::Pressed:
            return Pressed;
        case SelectionState::Disabled:
            return Disabled;
        case SelectionState::Normal:
            break;
    }
    return None;
}

}  // namespace engine::widgets
