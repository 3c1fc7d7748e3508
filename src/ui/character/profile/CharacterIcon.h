/*
 * Pairs a character's info with the tag that the atlas appends to the model.
 */
#pragma once

#include <string>

#include "ui/character/profile/CharacterInfo.h"

namespace GameView {

struct CharacterIcon {
    CharacterInfo Info;
    std::string Tag;
};

}  // namespace GameView
