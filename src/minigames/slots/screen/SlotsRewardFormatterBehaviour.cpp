/*
 * Turns a spin's reward into one localized string and sends it to OnValueChanged, both when the
 * behaviour is enabled and when a reward is dispatched. The pattern is picked by the reward's
 * concrete type.
 */
#include "minigames/slots/screen/SlotsRewardFormatterBehaviour.h"

#include "util/localization/LocalizedTextExtension.h"

namespace SlotsView {

namespace {

std::string FormatOne(const LocalizationUtils::Localization& localization,
                      const LocalizationUtils::LocalizedText& format, TextUtils::FormatArg value) {
    const TextUtils::FormatArg args[] = {std::move(value)};
    return LocalizationUtils::LocalizedTextExtension::Format(localization, format, args);
}

}  // namespace

std::string SlotsRewardFormatterBehaviour::Format(const RewardPtr& reward) const {
    if (!reward || !m_Localization) {
        return EmptyString;
    }
    if (const auto* coins = dynamic_cast<const CoinsReward*>(reward.get())) {
        return FormatOne(*m_Localization, CoinsFormat, coins->Value());
    }
    if (const auto* stars = dynamic_cast<const StarsReward*>(reward.get())) {
        return FormatOne(*m_Localization, StarsFormat, stars->Count());
    }
    if (const auto* tickets = dynamic_cast<const TicketsReward*>(reward.get())) {
        return FormatOne(*m_Localization, TicketsFormat, tickets->Count());
    }
    // A reward of another kind gives the same text as no reward.
    return EmptyString;
}

void SlotsRewardFormatterBehaviour::OnEnable() {
    if (m_Dispatcher) {
        m_Dispatcher->AddHandler(this);
    }
    // The behaviour is off the dispatcher while disabled, so the text is refreshed from the
    // controller here. Without a controller Format gets null and yields EmptyString.
    OnValueChanged.Invoke(Format(m_Controller ? m_Controller->GetReward() : nullptr));
}

void SlotsRewardFormatterBehaviour::OnDisable() {
    if (m_Dispatcher) {
        m_Dispatcher->RemoveHandler(this);
    }
}

}  // namespace SlotsView
