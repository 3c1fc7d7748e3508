/*
 * Shows a house goal's progress and sends the player to where its task moves on; widgets left
 * unset are skipped.
 */
#include "tutorial/goals/view/HouseGoalsScreens.h"

#include <string>

namespace GoalsSystem {

void HouseGoalProgressBehaviour::SetProgress(const Progress& progress) {
    if (m_Panel != nullptr) {
        m_Panel->SetActive(progress.TargetValue > 1);
    }
    if (m_Label != nullptr) {
        // Written even while the panel is hidden: {0, 1} hides it and still sets "0/1".
        m_Label->SetText(std::to_string(progress.CurrentValue) + "/" + std::to_string(progress.TargetValue));
    }
}

void HouseCollectionTransferBehaviour::Start() {
    if (m_Button != nullptr) {
        m_Button->AddListener(GetGameObject().GetLifetime(), [this] { Go(); });
    }
    UpdateView(false);
}

void HouseCollectionTransferBehaviour::SetItem(const HouseItem& item) {
    m_Item = item;
    UpdateView(false);
}

void HouseCollectionTransferBehaviour::UpdateView(bool) {
    if (m_Button != nullptr) {
        m_Button->SetInteractableAndUpdateState(!IsLocked());
    }
}

void HouseCollectionTransferBehaviour::Go() {
    // Needs both the transfer and an item, so a tap before SetItem does nothing.
    if (m_Transfer && m_Item) {
        m_Transfer->Go(*m_Item);
    }
}

}  // namespace GoalsSystem
