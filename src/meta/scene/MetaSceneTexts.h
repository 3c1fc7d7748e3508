/*
 * Gathers the strings for the meta scene's buttons, hints and notices as compile-time constants
 * that share the prefix "GUI/Meta", so code can name a constant instead of repeating a literal.
 * Being inline, each keeps a single definition however many source files include it.
 */
#pragma once

#include <string_view>

namespace Meta::UI::Texts {

// The meta scene's own texts.
inline constexpr std::string_view Apply = "GUI/MetaApply";
inline constexpr std::string_view Cancel = "GUI/MetaCancel";
inline constexpr std::string_view Close = "GUI/MetaClose";
inline constexpr std::string_view Start = "GUI/MetaStart";
inline constexpr std::string_view Interior = "GUI/MetaInterior";
inline constexpr std::string_view Exterior = "GUI/MetaExterior";
inline constexpr std::string_view Replace = "GUI/MetaReplace";
inline constexpr std::string_view DesignHint = "GUI/MetaDesignHint";
inline constexpr std::string_view ReplaceHint = "GUI/MetaReplaceHint";
inline constexpr std::string_view NotEnoughStars = "GUI/MetaNotEnoughStars";
inline constexpr std::string_view NoInternet = "GUI/MetaNoInternet";

}  // namespace Meta::UI::Texts
