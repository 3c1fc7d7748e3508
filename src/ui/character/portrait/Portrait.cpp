/*
 * Gives ages and moods their text names and hashes a whole portrait, so that it can be a key in an
 * unordered container.
 */
#include "ui/character/portrait/Portrait.h"

#include <functional>

namespace CharacterView {

std::string_view ToString(Age age) {
    switch (age) {
        case Age::Young:
            return "Young";
        case Age::Mature:
            return "Mature";
        case Age::Old:
            return "Old";
    }
    // Reached only by a value outside the enum, such as a cast number.
    return "";
}

std::string_view ToString(Mood mood) {
    switch (mood) {
        case Mood::Sad:
            return "Sad";
        case Mood::Neutral:
            return "Neutral";
        case Mood::Happy:
            return "Happy";
    }
    return "";
}

// Covers the same four fields as the defaulted comparison, so equal portraits have equal hashes.
std::size_t PortraitHash::operator()(const Portrait& portrait) const {
    std::size_t hash = std::hash<std::string>{}(portrait.Model);
    auto combine = [&hash](std::size_t value) {
        // The shifts make order count: a plain xor would give age 0 with mood 1 the same hash as
        // age 1 with mood 0.
        hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    };
    combine(std::hash<std::string>{}(portrait.Clothes));
    combine(static_cast<std::size_t>(portrait.Age));
    combine(static_cast<std::size_t>(portrait.Mood));
    return hash;
}

}  // namespace CharacterView
