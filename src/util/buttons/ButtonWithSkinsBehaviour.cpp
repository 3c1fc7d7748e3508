/*
 * Works out a button's sprites and label colour from a base skin and a current skin laid over it.
 * SetSkin and Start choose the current index, and UpdateState then writes the combined look to the
 * button, its image and its label. After editing m_Skins directly, call UpdateState to show the
 * change.
 */
#include "util/buttons/ButtonWithSkinsBehaviour.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SpriteState.h"

namespace ProjectUtils {

std::vector<ButtonWithSkinsBehaviour::Skin> ButtonWithSkinsBehaviour::DefaultSkins() {
    std::vector<Skin> skins(3);
    skins[0].m_Name = Normal;
    skins[1].m_Name = Disabled;
    skins[2].m_Name = Alternative;
    return skins;
}

const ButtonWithSkinsBehaviour::Skin* ButtonWithSkinsBehaviour::FindSkin(std::string_view name) const {
    for (const Skin& skin : m_Skins) {
        if (skin.m_Name == name) {
            return &skin;
        }
    }
    return nullptr;
}

const ButtonWithSkinsBehaviour::Skin* ButtonWithSkinsBehaviour::BaseSkin() const {
    if (const Skin* normal = FindSkin(Normal)) {
        return normal;
    }
    return m_Skins.empty() ? nullptr : &m_Skins.front();
}

const ButtonWithSkinsBehaviour::Skin* ButtonWithSkinsBehaviour::GetCurrentSkin() const {
    // The index may be -1 for no skin, or may point past the end after m_Skins was replaced by a
    // shorter list; both count as none.
    if (m_CurrentSkin < 0 || m_CurrentSkin >= static_cast<int>(m_Skins.size())) {
        return nullptr;
    }
    return &m_Skins[static_cast<std::size_t>(m_CurrentSkin)];
}

void ButtonWithSkinsBehaviour::SetSkin(std::string_view skinName) {
    const Skin* skin = FindSkin(skinName);
    // The pointer's distance from the start of the list is the index: the third skin gives 2. An
    // unknown name gives -1, which leaves the base look.
    m_CurrentSkin = skin == nullptr ? -1 : static_cast<int>(skin - m_Skins.data());
    UpdateState();
}

void ButtonWithSkinsBehaviour::SetInteractable(bool isInteractable) {
    if (m_Button != nullptr) {
        m_Button->SetInteractable(isInteractable);
    }
}

void ButtonWithSkinsBehaviour::UpdateState() {
    const Skin* base = BaseSkin();
    const Skin* current = GetCurrentSkin();
    if (m_Button != nullptr) {
        auto* image = dynamic_cast<engine::widgets::Image*>(m_Button->GetTargetGraphic());
        engine::widgets::SpriteState sprites = m_Button->GetSpriteState();
        // Starts from the sprite already shown, so an empty skin list writes the same sprite back.
        std::string selected = image != nullptr ? image->GetSprite() : std::string();
        // The base is copied whole, empty names included, which clears what an earlier skin laid
        // over it.
        if (base != nullptr) {
            sprites.Highlighted = base->m_NormalSprite;
            sprites.Pressed = base->m_PressedSprite;
            sprites.Disabled = base->m_DisabledSprite;
            selected = base->m_NormalSprite;
        }
        // Empty names in the current skin mean "use the base". With base sprites Blue and
        // BluePressed and a current skin that has just Gold, the button shows Gold and is pressed
        // with BluePressed.
        if (current != nullptr && current != base) {
            if (!current->m_NormalSprite.empty()) {
                sprites.Highlighted = current->m_NormalSprite;
                selected = current->m_NormalSprite;
            }
            if (!current->m_PressedSprite.empty()) {
                sprites.Pressed = current->m_PressedSprite;
            }
            if (!current->m_DisabledSprite.empty()) {
                sprites.Disabled = current->m_DisabledSprite;
            }
        }
        m_Button->SetSpriteState(std::move(sprites));
        if (image != nullptr) {
            image->SetSprite(std::move(selected));
        }
    }
    if (m_Label != nullptr) {
        // The current skin's colour wins over the base's. If neither has one, the label keeps its
        // present colour, even one set by an earlier skin.
        if (current != nullptr && current->m_FontMaterial) {
            m_Label->SetColour(*current->m_FontMaterial);
        } else if (base != nullptr && base->m_FontMaterial) {
            m_Label->SetColour(*base->m_FontMaterial);
        }
    }
}

void ButtonWithSkinsBehaviour::SetText(std::string text) {
    if (m_Label != nullptr) {
        m_Label->SetText(std::move(text));
    }
}

void ButtonWithSkinsBehaviour::AddListener(std::function<void()> action) {
    // The cast gives null for an unset m_Button or another kind of selectable, and the action is
    // then dropped.
    if (auto* button = dynamic_cast<engine::widgets::Button*>(m_Button)) {
        button->OnClick.AddListener(std::move(action));
    }
}

void ButtonWithSkinsBehaviour::Start() {
    // A skin chosen before the start is kept; Normal is the choice just when no valid one is set.
    if (GetCurrentSkin() == nullptr) {
        const Skin* normal = FindSkin(Normal);
        m_CurrentSkin = normal == nullptr ? -1 : static_cast<int>(normal - m_Skins.data());
    }
    UpdateState();
}

}  // namespace ProjectUtils
