/*
 * Holds the keys by which a message picks its bubble and the side that bubble leans to. The
 * strings are matched exactly, so a changed value no longer finds its template and falls back to
 * the default one.
 */
#pragma once

#include <string_view>

namespace Tutorial {

// The speakers (dialog templates) stage scripts name for their messages.
struct DialogName {
    static constexpr std::string_view Quenby = "Quenby";
    static constexpr std::string_view Father = "Father";
    // The value is shorter than the constant's name: a script has to say
    // "CharacterLeftBubbleDown".
    static constexpr std::string_view CharacterLeftTextBubbleDown = "CharacterLeftBubbleDown";
    static constexpr std::string_view TextBubbleDown = "TextBubbleDown";
    static constexpr std::string_view QuenbyCloseButton = "QuenbyCloseButton";
    static constexpr std::string_view CloseButton = "CloseButton";
    static constexpr std::string_view FatherCloseButton = "FatherCloseButton";
    static constexpr std::string_view CharacterLeft = "CharacterLeft";
    static constexpr std::string_view FatherAndGirls = "FatherAndGirls";
    static constexpr std::string_view Empty = "Empty";
    static constexpr std::string_view Bank = "Bank";
};

enum class DialogOrientation : int {
    Left = 0,
    Right = 1,
    Default = 1,
};

}  // namespace Tutorial
