/*
 * Shows one of two sprites by whether the requirement is fulfilled, judged anew on each UpdateView
 * call.
 */
#include "ui/items/requirements/views/RequirementCheckIconBehaviour.h"

namespace RequirementsView {

void RequirementCheckIconBehaviour::SetItem(RequirementPtr line) {
    m_Requirement = std::move(line);
    UpdateView(false);
}

void RequirementCheckIconBehaviour::UpdateView(bool) {
    if (m_Icon == nullptr || m_Requirement == nullptr) {
        return;
    }
    const std::string& sprite = m_Requirement->IsFullFilled() ? m_CheckSprite : m_UncheckSprite;
    m_Icon->SetSprite(sprite);
    // With no sprite name for the current state the image is switched off.
    m_Icon->SetEnabled(!sprite.empty());
}

}  // namespace RequirementsView
