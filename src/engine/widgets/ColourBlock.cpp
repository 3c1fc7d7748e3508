#include "engine/widgets/ColourBlock.h"

namespace engine::widgets {

Rgba ColourBlock::For(SelectionState state) const {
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
    return Normal;
}

}  // namespace engine::widgets
