/*
 * Turns a portrait into calls on the rigged character: age and clothes become skin labels, and
 * mood starts a tween towards a pose. Each part can also be set alone.
 */
#include "ui/character/CharacterAnimatedBehaviour.h"

#include "ui/character/animation/CharacterMoodAnimationBehaviour.h"

namespace CharacterView {

void CharacterAnimatedBehaviour::Set(const Portrait& portrait) {
    Set(portrait.Age);
    Set(portrait.Mood);
    Set(portrait.Clothes);
}

void CharacterAnimatedBehaviour::Set(Age age) {
    m_Age.SetLabel(std::string(ToString(age)));
}

void CharacterAnimatedBehaviour::Set(Mood mood) {
    // The mood part is optional; without it age and clothes still work.
    if (!m_Mood) {
        return;
    }
    switch (mood) {
        case Mood::Sad:
            m_Mood->ChangeToSadEmotion();
            break;
        case Mood::Neutral:
            m_Mood->ChangeToNormalEmotion();
            break;
        case Mood::Happy:
            m_Mood->ChangeToHappyEmotion();
            break;
    }
}

void CharacterAnimatedBehaviour::Set(const std::string& clothes) {
    // Empty clothes select the default label "Entry".
    m_Clothes.SetLabel(clothes.empty() ? std::string(ClothesDefaultLabel) : clothes);
}

}  // namespace CharacterView
