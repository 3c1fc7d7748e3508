#pragma once

namespace GameView {

// The feature buttons stacked in the main view's lower left corner, clear of the character: the
// mini-games' button at the bottom, the money machine's above it.
struct MainViewButtonColumn {
    static constexpr float Margin = 16.0f;
    static constexpr float Gap = 12.0f;
    static constexpr float MiniGamesButtonSize = 84.0f;
    // Where the button above the mini-games' one starts.
    static constexpr float AboveMiniGames = Margin + MiniGamesButtonSize + Gap;
};

}  // namespace GameView
