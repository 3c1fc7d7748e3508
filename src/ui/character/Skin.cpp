/*
 * Applies one label to a list of sprite resolvers, skipping null entries and leaving each object's
 * own active flag as it was found.
 */
#include "ui/character/Skin.h"

#include "engine/GameObject.h"

namespace CharacterView {

void Skin::SetLabel(const std::string& label) const {
    for (engine::SpriteResolver* resolver : m_SpriteResolvers) {
        if (!resolver) {
            continue;
        }
        engine::GameObject& object = resolver->GetGameObject();
        if (!object.IsActiveSelf()) {
            object.SetActive(true);
            // Must stay between the two SetActive calls, so that the label changes while the
            // object is awake.
            resolver->SetCategoryAndLabel(resolver->GetCategory(), label);
            object.SetActive(false);
        } else {
            resolver->SetCategoryAndLabel(resolver->GetCategory(), label);
        }
    }
}

}  // namespace CharacterView
