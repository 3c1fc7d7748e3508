/*
 * Shows the held reward on its dialog and settles it through the manager. The video, the take
 * button and the destruction of the dialog each check HasReward first, so the first to pay leaves
 * nothing for the others.
 */
#include "minigames/slots/doubling/SlotsRewardModificationBehaviour.h"

#include "util/localization/LocalizedTextExtension.h"
#include "util/text/FormatArg.h"

namespace SlotsIntegration {

void SlotsRewardModificationBehaviour::Start() {
    if (m_Manager && m_Manager->HasReward()) {
        UpdateLabel(m_Manager->Reward());
    }
}

void SlotsRewardModificationBehaviour::OnDestroy() {
    // Catches a dialog that goes away with its reward still unpaid.
    if (m_Manager && m_Manager->HasReward()) {
        m_Manager->ConsumeReward();
    }
}

void SlotsRewardModificationBehaviour::UpdateLabel(const SlotsView::RewardPtr& reward) {
    if (!RewardLabel || !m_Localization) {
        return;
    }
    // The 0 stays for a null reward too, since each cast then gives null.
    TextUtils::FormatArg value(0u);
    if (const auto* coins = dynamic_cast<const SlotsView::CoinsReward*>(reward.get())) {
        value = TextUtils::FormatArg(coins->Value());
    } else if (const auto* stars = dynamic_cast<const SlotsView::StarsReward*>(reward.get())) {
        value = TextUtils::FormatArg(stars->Count());
    } else if (const auto* tickets = dynamic_cast<const SlotsView::TicketsReward*>(reward.get())) {
        value = TextUtils::FormatArg(tickets->Count());
    }
    const TextUtils::FormatArg args[] = {value};
    RewardLabel->SetText(
        LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, LabelFormat, args));
}

void SlotsRewardModificationBehaviour::OnRewardedVideo(bool success) {
    // A failed video leaves the reward held, so the take button or closing still pays it.
    if (!success || !m_Manager || !m_Manager->HasReward()) {
        return;
    }
    // The doubled reward is read before it is consumed, because the manager holds nothing
    // afterwards.
    UpdateLabel(m_Manager->GetBoostedReward());
    m_Manager->ConsumeBoostedReward();
    PlayRewardAnimationAndClose();
}

void SlotsRewardModificationBehaviour::ConsumeReward() {
    if (!m_Manager || !m_Manager->HasReward()) {
        return;
    }
    m_Manager->ConsumeReward();
    PlayRewardAnimationAndClose();
}

void SlotsRewardModificationBehaviour::PlayRewardAnimationAndClose() {
    if (CanvasGroup) {
        // Input goes off first, so the buttons take no more presses while the dialog closes.
        CanvasGroup->SetInteractable(false);
        CanvasGroup->SetBlocksRaycasts(false);
    }
    if (DialogPresenter) {
        DialogPresenter->Close();
    }
}

}  // namespace SlotsIntegration
