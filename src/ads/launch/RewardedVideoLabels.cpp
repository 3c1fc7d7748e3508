/*
 * Fills text labels from the ticket balance and from the speed-up amounts of the request on the
 * same object. Both behaviours write only when localization is present, and a format that yields
 * no text empties the label. The speed-up one polls from its frame update while the request has no
 * location, then writes once and stops polling.
 */
#include "ads/launch/RewardedVideoLabels.h"

#include "util/text/PluralNoun.h"

namespace Ads {

void RewardedVideoTicketsInfoBehaviour::UpdateView(bool) {
    // A missing balance is written as a count of zero.
    if (m_Label && m_Localization) {
        m_Label->SetText(
            m_Localization->Format(m_Format, {TextUtils::PluralNoun(m_Balance ? m_Balance->Value() : 0u)})
                .value_or(std::string()));
    }
}

void RewardedVideoSpeedUpRewardBehaviour::UpdateView(bool) {
    const auto* component = GetComponent<RewardedVideoComponent>();
    if (!component) {
        return;
    }
    if (component->GetLocation() != RewardedVideoLocation::None) {
        // Once cleared, a later change of location shows only through another UpdateView call.
        m_Waiting = false;
        WriteLabels(*component);
    } else {
        m_Waiting = true;
    }
}

void RewardedVideoSpeedUpRewardBehaviour::Update(float) {
    if (m_Waiting) {
        UpdateView(false);
    }
}

void RewardedVideoSpeedUpRewardBehaviour::WriteLabels(const RewardedVideoComponent& component) {
    if (!m_Localization) {
        return;
    }
    const SpeedUpRewardInfo info =
        m_Reward ? m_Reward->GetSpeedUp(component.GetRewardedVideoRequest()) : SpeedUpRewardInfo::Zero;
    // A place whose timer gives no amount shows none rather than a zero.
    const auto write = [this](engine::widgets::Text* label, const ProjectUtils::Duration& amount) {
        if (label) {
            label->SetText(amount.IsZero()
                               ? std::string()
                               : m_Localization->Format(m_Format, {amount}).value_or(std::string()));
        }
    };
    write(m_VideoRewardLabel, info.RewardForVideo);
    // The fixed text wins over the amount; if it is not set, the tickets label falls back to the
    // duration.
    if (info.TicketsEndTimer && m_TicketsRewardLabel && !m_EndsAtOnceText.empty()) {
        m_TicketsRewardLabel->SetText(m_Localization->Translate(m_EndsAtOnceText).value_or(std::string()));
    } else {
        write(m_TicketsRewardLabel, info.RewardForTickets);
    }
}

}  // namespace Ads
