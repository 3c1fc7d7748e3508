#pragma once

#include <array>
#include <string_view>

#include "engine/Templates.h"

namespace CharacterView {

// The character's object templates:
//   "Prefabs/<Model>"            static picture (CharacterBehaviour: "Background", "Body", "Head")
//   "Characters/Animated<Model>" and "Characters/Animated<Model>Clothes8|9": the rigged character
//       of the art bundle (CharacterAnimatedBehaviour, Animator, CharacterPlayAnimationBehaviour,
//       CharacterMoodAnimationBehaviour; parts "Rig/Body", "Rig/Head")
//   "Prefabs/Character"          the main screen's character: PortraitProviderBehaviour and
//       CharacterSelectiveCreatingBehaviour, with "Static" and "Animated" creators
struct CharacterTemplates {
    static constexpr std::array<std::string_view, 3> Models{"Man", "Woman", "Person"};
    static constexpr std::string_view CharacterPath = "Prefabs/Character";
    static constexpr std::string_view AnimatedFolder = "Characters/";
    // Clip lengths of the rigged character's states, seconds.
    static constexpr float IdleLength = 2.0f;
    static constexpr float GestureLength = 1.2f;
    static constexpr float HealthLength = 1.6f;

    static void Register(engine::Templates& templates);
};

}  // namespace CharacterView
