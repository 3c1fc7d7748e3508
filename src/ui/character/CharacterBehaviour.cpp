#include "ui/character/CharacterBehaviour.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/character/CharacterAnimation.h"

namespace CharacterView {

void CharacterBehaviour::Set(const Portrait& portrait) {
    m_Portrait = portrait;
    Redraw();
}

void CharacterBehaviour::Set(Mood mood) {
    m_Portrait.Mood = mood;
    Redraw();
}

void CharacterBehaviour::Set(const std::string& clothes) {
    m_Portrait.Clothes = clothes;
    Redraw();
}

void CharacterBehaviour::Show(engine::widgets::Image* image, const std::string& sprite) {
    if (!image) {
        return;
    }
    image->GetGameObject().SetActive(!sprite.empty());
    image->SetSprite(sprite);
}

void CharacterBehaviour::Redraw() {
    if (!m_Atlas) {
        return;
    }
    Show(m_Head, m_Atlas->GetHeadSprite(m_Portrait));
    Show(m_Body, m_Atlas->GetBodySprite(m_Portrait));
    if (m_Background) {
        m_Background->SetActive(m_Atlas->IsBackgroundVisible(m_Portrait));
    }
}

SpriteAtlas::SpriteAtlas(std::string defaultClothesName, std::vector<std::string> clothesWithBackground,
                         std::shared_ptr<const engine::Sprites> sprites)
    : m_DefaultClothesName(std::move(defaultClothesName)),
      m_ClothesWithBackground(std::move(clothesWithBackground)),
      m_Sprites(std::move(sprites)) {}

std::string SpriteAtlas::HeadPath(const Portrait& portrait) {
    return "Images/" + portrait.Model + "/Head/" + std::string(ToString(portrait.Age)) +
           std::string(ToString(portrait.Mood));
}

std::string SpriteAtlas::BodyPath(const std::string& model, const std::string& clothes) {
    return "Images/" + model + "/Body/" + clothes;
}

std::string SpriteAtlas::GetHeadSprite(const Portrait& portrait) const {
    return Existing(HeadPath(portrait));
}

std::string SpriteAtlas::GetBodySprite(const Portrait& portrait) const {
    return Existing(
        BodyPath(portrait.Model, portrait.Clothes.empty() ? m_DefaultClothesName : portrait.Clothes));
}

bool SpriteAtlas::IsBackgroundVisible(const Portrait& portrait) const {
    return std::find(m_ClothesWithBackground.begin(), m_ClothesWithBackground.end(), portrait.Clothes) !=
           m_ClothesWithBackground.end();
}

std::string SpriteAtlas::Existing(std::string path) const {
    if (m_Sprites && !m_Sprites->Find(path)) {
        return {};
    }
    return path;
}

void Skin::SetLabel(const std::string& label) const {
    for (engine::SpriteResolver* resolver : m_SpriteResolvers) {
        if (!resolver) {
            continue;
        }
        engine::GameObject& object = resolver->GetGameObject();
        if (!object.IsActiveSelf()) {
            object.SetActive(true);
            resolver->SetCategoryAndLabel(resolver->GetCategory(), label);
            object.SetActive(false);
        } else {
            resolver->SetCategoryAndLabel(resolver->GetCategory(), label);
        }
    }
}

void CharacterAnimatedBehaviour::Set(const Portrait& portrait) {
    Set(portrait.Age);
    Set(portrait.Mood);
    Set(portrait.Clothes);
}

void CharacterAnimatedBehaviour::Set(Age age) {
    m_Age.SetLabel(std::string(ToString(age)));
}

void CharacterAnimatedBehaviour::Set(Mood mood) {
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
    m_Clothes.SetLabel(clothes.empty() ? std::string(ClothesDefaultLabel) : clothes);
}

}  // namespace CharacterView
