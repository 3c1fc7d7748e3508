/*
 * Fills the waiting dialog with the coming reward once in Start, then refreshes the countdown and
 * the collect button on each Update. Start ends by calling Update itself, so the provisional panel
 * and button states set at its top are corrected before it returns. Widgets and services may be
 * null, and each is tested before use.
 */
#include "rewards/bonuses/timed/TimedBonusWaitingDialogBehaviour.h"

#include <chrono>
#include <cstdio>

#include "rewards/model/BundleReward.h"
#include "rewards/texts/Style.h"

namespace TimedBonusSystem {

void TimedBonusWaitingDialogBehaviour::Start() {
    if (TimerPanel) {
        TimerPanel->SetActive(true);
    }
    if (ActivateButton) {
        ActivateButton->SetInteractable(false);
    }
    const RewardSystem::RewardPtr reward = m_Activator ? m_Activator->GetReward() : nullptr;
    const auto bundle = RewardSystem::RewardAs<RewardSystem::BundleReward>(reward);
    // A missing formatter or part gives an empty text, which clears the label instead of leaving
    // its old content.
    const auto print = [this](const RewardSystem::RewardPtr& part) {
        return m_Formatter && part ? "+" + m_Formatter->Print(part, RewardSystem::Style::OnlyValue)
                                   : std::string();
    };
    if (TicketLabel) {
        // A bundle puts its first part here and its second in StarLabel; a plain reward, or a
        // bundle with no parts, is printed whole.
        TicketLabel->SetText(print(bundle && bundle->Count() > 0 ? bundle->GetReward(0) : reward));
    }
    if (StarLabel) {
        StarLabel->SetText(bundle && bundle->Count() > 1 ? print(bundle->GetReward(1)) : std::string());
    }
    if (StarLine) {
        StarLine->SetActive(bundle != nullptr);
    }
    Update(0.0f);
}

void TimedBonusWaitingDialogBehaviour::Update(float) {
    const platform::TimeSpan remain = m_Bonus ? m_Bonus->GetTimer() : platform::TimeSpan::zero();
    // Rounds down to whole seconds: 3725.9 s left becomes 3725 and shows as 01:02:05.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(remain).count();
    if (TimerLabel) {
        char text[16];
        std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600 % 24),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
        TimerLabel->SetText(text);
    }
    // Zero seconds alone is not enough: 0.4 s left also floors to 0, and a null bonus counts as
    // zero time. The bonus itself must report Collectable too.
    const bool due = seconds <= 0 && m_Bonus && m_Bonus->GetState() == TimedBonusState::Collectable;
    if (TimerPanel) {
        TimerPanel->SetActive(!due);
    }
    if (ActivateButton) {
        ActivateButton->SetInteractable(due);
    }
}

}  // namespace TimedBonusSystem
