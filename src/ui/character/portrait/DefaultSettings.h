#pragma once

#include <cstdint>
#include <utility>

#include "ui/character/portrait/Portrait.h"

namespace CharacterViewIntegration {

// The fixed steps of the picture: happiness 0..100 to a mood, age in years to an age look.
struct DefaultSettings {
    static constexpr std::pair<double, CharacterView::Mood> CharacterMoodByHappiness[] = {
        {0.0, CharacterView::Mood::Sad},
        {50.0, CharacterView::Mood::Neutral},
        {80.0, CharacterView::Mood::Happy}};
    static constexpr std::pair<std::uint32_t, CharacterView::Age> CharacterAgeByYears[] = {
        {0, CharacterView::Age::Young}, {31, CharacterView::Age::Mature}, {51, CharacterView::Age::Old}};
};

}  // namespace CharacterViewIntegration
