/*
 * Hands the task's count to the IStarsRewardComponent objects found under the opened dialog, so
 * text and picture fill from the same StarsReward.
 */
#include "rewards/stars/StarsTask.h"

#include "rewards/stars/StarsDialogItem.h"

namespace RewardSystem {

void StarsTask::OnDialogOpened(engine::GameObject* dialogObject) {
    if (dialogObject == nullptr) {
        return;
    }
    const StarsDialog::StarsReward item{m_StarsCount};
    for (auto* component : dialogObject->GetComponentsInChildren<StarsDialog::IStarsRewardComponent>(true)) {
        component->SetItem(item);
    }
}

}  // namespace RewardSystem
