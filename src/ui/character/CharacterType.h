#pragma once

#include <cstdint>

namespace CharacterView {

// A picture drawn from sprites, or the rigged character of the art bundle.
enum class CharacterType : std::int32_t { Static = 0, Animated = 1 };

}  // namespace CharacterView
