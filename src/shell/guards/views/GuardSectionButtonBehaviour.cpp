/*
 * Drives a section button from its guard. An update sets whether the button can be pressed and
 * which icon it has, and a tap while it cannot be pressed looks up the unlock text and shows it as
 * a hint. Without a guard the section counts as locked unless its tag is empty; without an unlock
 * info or a hint manager the tap stays silent.
 */
#include "shell/guards/views/GuardSectionButtonBehaviour.h"

#include <utility>

#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/pointer/PointerEventData.h"
#include "shell/guards/unlock/GuardUnlockInfo.h"
#include "shell/hints/PopUpHintManager.h"

namespace GameView {

void GuardSectionButtonBehaviour::Init(di::Optional<GameCore::Guard> guard,
                                       di::Optional<GuardUnlockInfo> unlockInfo,
                                       di::Optional<PopUpHintManager> hintsManager) {
    m_Guard = std::move(guard);
    m_UnlockInfo = std::move(unlockInfo);
    m_HintsManager = std::move(hintsManager);
}

void GuardSectionButtonBehaviour::UpdateView(bool) {
    const bool available = IsSectionAvailable();
    if (m_Button) {
        m_Button->SetInteractable(available);
    }
    if (m_Icon) {
        const std::string& sprite = available ? m_UnlockedSprite : m_LockedSprite;
        m_Icon->SetSprite(sprite);
        // A state without a sprite name hides the icon instead of leaving an empty image.
        m_Icon->GetGameObject().SetActive(!sprite.empty());
    }
}

void GuardSectionButtonBehaviour::OnPointerClick(const engine::widgets::PointerEventData&) {
    // An interactable button does its own work on the tap, so only the locked state goes on to a
    // hint.
    if (!m_Button || m_Button->GetInteractable() || !m_UnlockInfo || !m_HintsManager) {
        return;
    }
    auto description = m_UnlockInfo->GetUnlockDescription(m_Tag);
    if (!description) {
        return;
    }
    if (!m_Hint.Custom) {
        m_HintsManager->Show(*description, &GetRectTransform(), PopUpHintLocation::Center, true);
    } else if (m_Hint.Source) {
        m_HintsManager->Show(*description, m_Hint.Source, m_Hint.Location, true);
    } else {
        m_HintsManager->Show(*description);
    }
}

}  // namespace GameView
