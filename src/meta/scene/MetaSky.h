#pragma once

#include <array>

#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "shell/animations/BackgroundAnimator.h"

namespace Meta::UI {

// The evening sky behind the spaceport: stars that shine now and then, an airplane passing and a
// fall of stars, each element playing a variant of its animation and then resting again.
//   "Sky"                   over the whole parent, drawn behind what comes after it
//   "Sky/Star<n>"           a star; its animator plays the shines
//   "Sky/Airplane/Plane"    the airplane, shown only while it flies
//   "Sky/FallingStars/Star" the falling star, shown only while it falls
struct MetaSky {
    // Points from the parent's top-left corner (y down).
    static constexpr std::array<engine::Vector2, 9> StarPositions{{{28.0f, 170.0f},
                                                                   {140.0f, 186.0f},
                                                                   {250.0f, 40.0f},
                                                                   {346.0f, 120.0f},
                                                                   {300.0f, 206.0f},
                                                                   {362.0f, 318.0f},
                                                                   {20.0f, 400.0f},
                                                                   {334.0f, 420.0f},
                                                                   {24.0f, 590.0f}}};
    static constexpr float StarSize = 6.0f;
    // Each shine: the star's size at its height, its length in seconds and how often it pulses.
    static constexpr std::array<float, 3> ShineScales{1.8f, 1.6f, 2.2f};
    static constexpr std::array<float, 3> ShineLengths{0.6f, 1.0f, 1.4f};
    static constexpr std::array<int, 3> ShinePulses{1, 2, 1};

    static constexpr float AirplaneSize = 26.0f;
    // Each flight from off the left edge to off the right edge, a little climbing.
    static constexpr std::array<float, 3> FlightHeights{64.0f, 200.0f, 300.0f};
    static constexpr float FlightClimb = 40.0f;
    static constexpr std::array<float, 3> FlightLengths{7.0f, 8.0f, 7.5f};

    static constexpr float FallingStarSize = 26.0f;
    static constexpr std::array<engine::Vector2, 5> FallStarts{
        {{230.0f, 10.0f}, {330.0f, 10.0f}, {250.0f, 160.0f}, {380.0f, 240.0f}, {380.0f, 380.0f}}};
    static constexpr engine::Vector2 FallWay{-120.0f, 60.0f};
    static constexpr float FallLength = 1.2f;

    // The sky's elements under a new child "Sky" of parent, handed to its animator.
    static BackgroundAnimator* Build(engine::GameObject& parent);
};

}  // namespace Meta::UI
