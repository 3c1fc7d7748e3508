#pragma once

#include <cstdint>
#include <string>

namespace GameView {

// Who the character is, for the screens.
struct CharacterInfo {
    static constexpr std::uint32_t ImmortalYearsLeft = 0xFFFFFFFFu;

    std::string Name;
    std::string Model;
    std::uint32_t Age = 0;
    std::uint32_t YearsLeft = 0;

    bool IsImmortal() const { return YearsLeft == ImmortalYearsLeft; }
    friend bool operator==(const CharacterInfo&, const CharacterInfo&) = default;
};

}  // namespace GameView
