#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "ui/character/ICharacterController.h"
#include "ui/character/Skin.h"
#include "ui/character/portrait/Portrait.h"

class CharacterMoodAnimationBehaviour;

namespace CharacterView {

// The rigged character of the art bundle: age and clothes by skin labels, mood by tweens.
class CharacterAnimatedBehaviour final : public engine::Behaviour, public ICharacterController {
public:
    static constexpr std::string_view ClothesDefaultLabel = "Entry";

    Skin m_Age;
    Skin m_Clothes;
    ::CharacterMoodAnimationBehaviour* m_Mood = nullptr;

    engine::RectTransform& GetAnchor() override { return GetRectTransform(); }
    void Set(const Portrait& portrait) override;
    void Set(Age age);
    void Set(Mood mood) override;
    void Set(const std::string& clothes) override;
};

}  // namespace CharacterView
