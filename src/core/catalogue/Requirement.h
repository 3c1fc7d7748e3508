#pragma once

#include <cstdint>
#include <string>

namespace CoreItems {

// One requirement of a catalogue record. What it asks is decided by its name: a category or
// "Education" asks for a level, "Age" and "Happiness" for a minimum, "Collection" for a car, and
// any other name for an item held (0) or months of experience in it.
struct Requirement {
    std::string Name;
    std::uint32_t Value = 0;

    friend bool operator==(const Requirement&, const Requirement&) = default;
};

}  // namespace CoreItems
