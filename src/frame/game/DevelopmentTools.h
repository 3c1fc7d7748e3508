#pragma once

#include <string>

#ifndef LIFESIM_DEVELOPMENT_TOOLS
#error "LIFESIM_DEVELOPMENT_TOOLS comes from the build (CMakeLists.txt)"
#endif

namespace ProjectUtils {

// Whether this build carries the development tools (the LIFESIM_DEVELOPMENT_TOOLS build option).
inline constexpr bool DevelopmentToolsBuilt = LIFESIM_DEVELOPMENT_TOOLS != 0;

// What a build lets development state do. Without the tools the access code is refused and
// development state found in a save or in the settings is dropped, so a copied save or a settings
// file cannot switch them on in a player's game. Takes the flag so that both kinds of build can
// be checked in one.
class DevelopmentTools {
public:
    constexpr explicit DevelopmentTools(bool built = DevelopmentToolsBuilt) : m_Built(built) {}

    constexpr bool IsBuilt() const { return m_Built; }
    // The access code the new-game scene accepts; empty (none) without the tools.
    std::string AccessCode(std::string configured) const { return m_Built ? configured : std::string(); }
    // A loaded "DevelopmentMode".
    constexpr bool DevelopmentMode(bool loaded) const { return m_Built && loaded; }
    // A loaded development time offset.
    template <class Span>
    constexpr Span TimeOffset(Span loaded) const {
        return m_Built ? loaded : Span::zero();
    }

private:
    bool m_Built;
};

}  // namespace ProjectUtils
