#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Templates.h"
#include "engine/resources/Rgba.h"

namespace GameView {

// The main screen's bottom bar: a button per category the category table places on it (job,
// education, partner, health, happiness; food, home, clothes, transport), each opening its
// category's layer through the navigator; and the back button shown over an open layer, which
// returns to the main view. A guarded button wears its "Lock" while its tag is shut.
//   "Prefabs/BottomNavigation"   fills the strip it is placed in; buttons named as in Buttons()
//   "Prefabs/LayersBackButton"   fills the screen without catching input; its "Button" sits in the
//                                lower left corner
struct BottomNavigationTemplate {
    static constexpr std::string_view Path = "Prefabs/BottomNavigation";
    static constexpr std::string_view BackPath = "Prefabs/LayersBackButton";
    static constexpr engine::Rgba BackgroundColour{0x2B, 0x3A, 0x55, 0xFF};
    static constexpr float BackButtonSize = 64.0f;
    static constexpr float BackButtonMargin = 14.0f;
    // The back caption's room from each side of the round face.
    static constexpr float BackCaptionInset = 8.0f;
    // Below the last row of every list the back button floats over, so the list scrolls clear of
    // it: the button with its margin above and below.
    static constexpr float ListBottomInset = BackButtonSize + 2.0f * BackButtonMargin;

    // A button's label is this and its category's name.
    static constexpr std::string_view LabelKeyPrefix = "GUI/Nav";

    // A button is named after the category it opens.
    struct Entry {
        std::string_view Name;
        std::string_view Sprite;
        std::string LabelKey;
    };
    // A button guarded by the tag of its category's name: every one but the welfare ones.
    static bool IsGuarded(std::string_view category);
    // Top row first, then the bottom row.
    static const std::vector<std::vector<Entry>>& Buttons();

    static void Register(engine::Templates& templates);
};

}  // namespace GameView
