#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace CharacterView {

// The names double as texts: sprite paths and skin labels are made of them.
enum class Age : std::int32_t { Young = 0, Mature = 1, Old = 2 };
enum class Mood : std::int32_t { Sad = 0, Neutral = 1, Happy = 2 };

std::string_view ToString(Age age);
std::string_view ToString(Mood mood);

// Everything the character's picture depends on.
struct Portrait {
    std::string Model;
    std::string Clothes;  // the held clothes item; empty when none
    CharacterView::Age Age = CharacterView::Age::Young;
    CharacterView::Mood Mood = CharacterView::Mood::Sad;

    Portrait() = default;
    Portrait(std::string model, CharacterView::Age age, CharacterView::Mood mood)
        : Model(std::move(model)), Age(age), Mood(mood) {}
    Portrait(std::string model, std::string clothes, CharacterView::Age age, CharacterView::Mood mood)
        : Model(std::move(model)), Clothes(std::move(clothes)), Age(age), Mood(mood) {}

    friend bool operator==(const Portrait&, const Portrait&) = default;
};

struct PortraitHash {
    std::size_t operator()(const Portrait& portrait) const;
};

}  // namespace CharacterView
