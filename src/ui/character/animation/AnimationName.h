/*
 * Holds the state names handed to the animator. The same names are the keys for clip lengths, so a
 * gesture's name must equal its clip's name for its duration to be found.
 */
#pragma once

#include <string_view>

namespace CharacterView {

// The character's animation states.
struct AnimationName {
    static constexpr std::string_view Idle = "Character_Idle";
    static constexpr std::string_view AlertLevel1Animation = "Character_Halth_50";
    static constexpr std::string_view AlertLevel2Animation = "Character_Halth_25";
    static constexpr std::string_view DefaultAnimations[] = {"Character_ScratchesBeard",
                                                             "Character_ScratchesHead"};
};

}  // namespace CharacterView
