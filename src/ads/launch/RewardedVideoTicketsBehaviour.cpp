/*
 * Shows a ticket balance against the price of a rewarded video and spends the tickets on a press.
 * UpdateView and Activate both derive the price from Request and read the balance afresh from the
 * launcher, so neither depends on a stored figure.
 */
#include "ads/launch/RewardedVideoTicketsBehaviour.h"

#include "util/text/PluralNoun.h"

namespace Ads {

RewardedVideoRequest RewardedVideoTicketsBehaviour::Request() const {
    const auto* component = GetComponent<RewardedVideoComponent>();
    return component ? component->GetRewardedVideoRequest() : RewardedVideoRequest{};
}

// With no localization or no result the label gets an empty text.
std::string RewardedVideoTicketsBehaviour::Format(const std::string& format, std::uint32_t count) const {
    return m_Localization
               ? m_Localization->Format(format, {TextUtils::PluralNoun(count)}).value_or(std::string())
               : std::string();
}

void RewardedVideoTicketsBehaviour::UpdateView(bool) {
    if (!m_Launcher) {
        return;
    }
    const std::uint32_t count = m_Launcher->GetTicketsCount();
    const std::uint32_t required = m_Launcher->GetRequiredTicketsCount(Request());
    if (m_CounterLabel) {
        m_CounterLabel->SetText(Format(m_Format, count));
    }
    if (m_ButtonLabel) {
        m_ButtonLabel->SetText(Format(m_Text, required));
    }
    if (m_Button) {
        // Equality counts as enough: with a price of 3, a balance of 3 enables the button and 2
        // disables it.
        m_Button->SetDisabledState(count < required);
        m_Button->SetInteractable(count >= required);
    }
}

void RewardedVideoTicketsBehaviour::Activate() {
    if (!m_Launcher) {
        return;
    }
    const RewardedVideoRequest request = Request();
    // Taken before UseTickets, so the event reports the balance as it was at the press; a balance
    // that falls short spends nothing but still raises the event.
    const bool covered = m_Launcher->GetTicketsCount() >= m_Launcher->GetRequiredTicketsCount(request);
    if (covered) {
        m_Launcher->UseTickets(request);
    }
    m_OnRewarded.Invoke(covered);
}

}  // namespace Ads
