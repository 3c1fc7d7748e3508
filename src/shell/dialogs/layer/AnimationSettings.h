#pragma once

namespace GameView {

// How long the dialogs move.
struct AnimationSettings {
    // A full show or hide of a panel, a dialog background or a layer.
    static constexpr float DefaultDuration = 0.2f;
};

}  // namespace GameView
