#pragma once

#include <optional>
#include <string>

namespace GameView {

// A text or a localization key; none takes the value of the defaults.
using DialogText = std::optional<std::string>;

// Gives field the defaults' value when it has none.
inline void FillField(DialogText& field, const DialogText& from) {
    if (!field) {
        field = from;
    }
}

}  // namespace GameView
