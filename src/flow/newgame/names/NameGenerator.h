#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "flow/newgame/names/NameComponents.h"

namespace NewGame {

// Random character names: a format with named placeholders, each filled with a uniformly drawn
// entry of the component of that name. Until a table is set every name is "John Doe".
class NameGenerator {
public:
    static constexpr std::string_view DefaultFormat = "John Doe";
    using Random = std::function<std::uint64_t()>;

    // Seeded from the clock.
    NameGenerator();
    explicit NameGenerator(Random random);

    // The format must not be empty.
    void Set(NameComponents components, std::string format);
    std::string Generate();
    // Uniform in 0..count-1 (0 for an empty range).
    std::size_t GetRandomIndex(std::size_t count);

private:
    Random m_Random;
    NameComponents m_NameComponents;
    std::string m_FullNameFormat{DefaultFormat};
};

}  // namespace NewGame
