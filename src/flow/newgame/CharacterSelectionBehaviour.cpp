#include "flow/newgame/CharacterSelectionBehaviour.h"

#include "engine/GameObject.h"

namespace NewGame {

void CharacterSelectionBehaviour::Start() {
    for (const Variant& variant : m_Variants) {
        if (variant.Animation) {
            variant.Animation->SetSelected(false);
        }
    }
}

void CharacterSelectionBehaviour::Select(const std::string& model) {
    if (m_SelectHands) {
        m_SelectHands->SetActive(false);
    }
    m_SelectedVariantIndex.reset();
    for (std::size_t i = 0; i < m_Variants.size(); ++i) {
        if (m_Variants[i].Model == model) {
            m_SelectedVariantIndex = static_cast<int>(i);
            break;
        }
    }
    for (std::size_t i = 0; i < m_Variants.size(); ++i) {
        if (m_Variants[i].Animation) {
            m_Variants[i].Animation->SelectAnimated(m_SelectedVariantIndex == static_cast<int>(i));
        }
    }
}

std::optional<std::string> CharacterSelectionBehaviour::GetSelectedCharacterModel() const {
    if (!m_SelectedVariantIndex) {
        return std::nullopt;
    }
    return m_Variants[static_cast<std::size_t>(*m_SelectedVariantIndex)].Model;
}

}  // namespace NewGame
