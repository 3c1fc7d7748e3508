#pragma once

#include <string>

#include "flow/newgame/names/NameComponents.h"

namespace NewGame {

// A name table: the format and the entries of its parts.
struct FullNameModel {
    std::string Format;
    NameComponents Components;
};

}  // namespace NewGame
