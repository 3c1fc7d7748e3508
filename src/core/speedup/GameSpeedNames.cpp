/*
 * Converts speeds to names and back through one table, so a written name reads back as the same
 * speed.
 */
#include "core/speedup/GameSpeedNames.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/speedup/GameSpeed.h"
#include "engine/Ascii.h"

namespace GameView {

namespace {

// A new speed needs a row here and a larger array size; without the row it is written as "Normal"
// and its value is lost.
constexpr std::array<std::pair<GameSpeed, std::string_view>, 4> Names{{
    {GameSpeed::Another, "Another"},
    {GameSpeed::Zero, "Zero"},
    {GameSpeed::Normal, "Normal"},
    {GameSpeed::First, "First"},
}};

}  // namespace

std::string GameSpeedNames::ToString(GameSpeed speed) {
    for (const auto& [value, name] : Names) {
        if (value == speed) {
            return std::string(name);
        }
    }
    return "Normal";
}

GameSpeed GameSpeedNames::Parse(std::string_view name) {
    for (const auto& [value, known] : Names) {
        if (engine::EqualsIgnoringCase(name, known)) {
            return value;
        }
    }
    return GameSpeed::Normal;
}

}  // namespace GameView
