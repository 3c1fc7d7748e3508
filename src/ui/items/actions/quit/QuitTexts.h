#pragma once

#include <string>
#include <string_view>

#include "util/localization/Localization.h"

namespace ItemsView {

// The keys of the quit texts: "GUI/Quit" + category, and + "Alert" for the panel's message.
struct QuitTexts {
    static constexpr std::string_view DialogName = "ItemQuit";
    static std::string LabelKey(std::string_view category) { return "GUI/Quit" + std::string(category); }
    static std::string MessageKey(std::string_view category) { return LabelKey(category) + "Alert"; }
    // The key's text in the player's language; empty without a localization or a text.
    static std::string Text(const LocalizationUtils::Localization* localization, const std::string& key);
};

}  // namespace ItemsView
