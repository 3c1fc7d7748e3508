#pragma once

#include "engine/RectTransform.h"

namespace GameView {

// The feature buttons stacked in the main view's lower left corner, clear of the character: the
// mini-games' button at the bottom, the money machine's above it.
struct MainViewButtonColumn {
    static constexpr float Margin = 16.0f;
    static constexpr float Gap = 12.0f;
    static constexpr float MiniGamesButtonSize = 84.0f;
    // Where the button above the mini-games' one starts.
    static constexpr float AboveMiniGames = Margin + MiniGamesButtonSize + Gap;

    // A square button of the lower left grid: columns counted from the left edge, rows from above
    // the mini-games' button, the cells a gap apart.
    static void PlaceInGrid(engine::RectTransform& rt, int column, int row, float size) {
        rt.SetAnchorMin({0.0f, 0.0f});
        rt.SetAnchorMax({0.0f, 0.0f});
        rt.SetPivot({0.0f, 0.0f});
        rt.SetAnchoredPosition({Margin + static_cast<float>(column) * (size + Gap),
                                AboveMiniGames + static_cast<float>(row) * (size + Gap)});
        rt.SetSizeDelta({size, size});
    }

    // The lower right column, from the bottom: settings, achievements, the rocket (56-point
    // buttons), the free bonuses, then the coins video. Where the button in the slot starts.
    static constexpr float RightButtonSize = 56.0f;
    static constexpr float RightColumnBottom(int slot) {
        return Margin + static_cast<float>(slot) * (RightButtonSize + Margin);
    }
    static constexpr int BonusesSlot = 3;
    static constexpr int CoinsVideoSlot = 4;
    // Where the column's top button ends: what stands above it must begin higher.
    static constexpr float RightColumnTop =
        Margin + static_cast<float>(CoinsVideoSlot) * (RightButtonSize + Margin) + RightButtonSize;
};

}  // namespace GameView
