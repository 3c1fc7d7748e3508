/*
 * Keeps a button's look in step with what a press would do. GetState turns the launch rule's way
 * and the launcher's figures into a pointer to one of the constant states, and UpdateView applies
 * the skin and video mark only when that pointer changes. The label is rewritten on every
 * UpdateView. Update polls in just two waiting states, so any other change shows only after
 * someone calls UpdateView.
 */
#include "shell/ads/RewardedVideoMixedButtonBehaviour.h"

#include <utility>

#include "util/text/PluralNoun.h"

namespace Ads {

using Skins = ProjectUtils::ButtonWithSkinsBehaviour;
using MixedButton = RewardedVideoMixedButtonBehaviour;

// The fields are the mode, whether a press is accepted, and the skin. States are compared by
// address, so GetState has to return these objects and not copies. Some pair the Disabled skin
// with an accepted press, which lets RewardedVideoLaunchBehaviour answer with a hint or the ticket
// dialog.
const MixedButton::State MixedButton::Idle{Mode::None, false, Skins::Disabled};
const MixedButton::State MixedButton::AdNotLoaded{Mode::Video, true, Skins::Disabled};
const MixedButton::State MixedButton::AdAvailable{Mode::Video, true, Skins::Normal};
const MixedButton::State MixedButton::PassAvailable{Mode::None, true, Skins::Normal};
const MixedButton::State MixedButton::TicketsAvailable{Mode::Ticket, true, Skins::Alternative};
const MixedButton::State MixedButton::TicketsNotAvailable{Mode::Ticket, true, Skins::Disabled};
const MixedButton::State MixedButton::InCooldown{Mode::Cooldown, true, Skins::Disabled};

void MixedButton::Init(di::Optional<IRewardedVideoLaunchDelegate> launchDelegate,
                       di::Optional<IRewardedVideoLauncher> launcher,
                       di::Optional<LocalizationUtils::Localization> localization) {
    m_Delegate = std::move(launchDelegate);
    m_Launcher = std::move(launcher);
    m_Localization = std::move(localization);
}

RewardedVideoRequest MixedButton::Request() const {
    const auto* component = GetComponent<RewardedVideoComponent>();
    return component ? component->GetRewardedVideoRequest() : RewardedVideoRequest{};
}

const MixedButton::State* MixedButton::GetState() const {
    // Idle is the one state that refuses presses.
    if (!GetComponent<RewardedVideoComponent>() || !m_Delegate || !m_Launcher) {
        return &Idle;
    }
    const RewardedVideoRequest request = Request();
    switch (m_Delegate->GetLaunchWay(request)) {
        // Neither way has a price or a video mark to show, so both share the plain look of a ready
        // pass.
        case RewardedVideoLaunchWay::RewardImmediately:
        case RewardedVideoLaunchWay::UserChoice:
            return &PassAvailable;
        case RewardedVideoLaunchWay::Tickets:
            return m_Launcher->GetTicketsCount() >= m_Launcher->GetRequiredTicketsCount(request)
                       ? &TicketsAvailable
                       : &TicketsNotAvailable;
        case RewardedVideoLaunchWay::Pass:
            return m_Launcher->IsPassInCooldown(request) ? &InCooldown : &PassAvailable;
        case RewardedVideoLaunchWay::Video:
            switch (m_Launcher->GetVideoState(request)) {
                case RewardedVideoState::AdNotLoaded:
                    return &AdNotLoaded;
                case RewardedVideoState::AdAvailable:
                case RewardedVideoState::AdVisible:
                    return &AdAvailable;
            }
            // Each named video state has returned by now; this covers any other value the launcher
            // may give.
            return &Idle;
    }
    return &Idle;
}

void MixedButton::UpdateView(bool) {
    const State* state = GetState();
    // The price or the remaining cooldown can change while the state stays the same, so the label
    // is still refreshed.
    if (state == m_LastState) {
        WriteLabel();
        return;
    }
    // Has to come before Apply, because WriteLabel reads the mode from m_LastState and returns
    // early while it is null.
    m_LastState = state;
    Apply(*state);
}

void MixedButton::Apply(const State& state) {
    if (m_VideoIndicator) {
        m_VideoIndicator->SetActive(state.ButtonMode == Mode::Video);
    }
    if (m_Button) {
        m_Button->SetInteractable(state.IsButtonInteractable);
        m_Button->SetSkin(state.ButtonSkin);
    }
    WriteLabel();
}

void MixedButton::SetText(const std::string& text) {
    m_CustomText = text;
    // Before the first UpdateView the text is only stored; that update then writes it.
    if (m_LastState) {
        WriteLabel();
    }
}

void MixedButton::WriteLabel() {
    if (!m_Label || !m_LastState) {
        return;
    }
    // A custom text wins over the translated key even when it is empty, since the optional tells
    // unset from empty.
    std::string base = m_CustomText.value_or(std::string());
    if (!m_CustomText && m_Localization) {
        base = m_Localization->Translate(m_Text).value_or(std::string());
    }
    const RewardedVideoRequest request = Request();
    switch (m_LastState->ButtonMode) {
        case Mode::Cooldown:
            if (m_Localization && m_Launcher) {
                // The countdown replaces the base text, a custom one included.
                base = m_Localization->Format(m_TimerFormat, {m_Launcher->GetPassRemainCooldown(request)})
                           .value_or(std::string());
            }
            break;
        case Mode::Ticket:
            if (m_Localization && m_Launcher) {
                // With a base text of "Skip" and a price of 2, the format receives "Skip" as {0}
                // and the count 2 as {1}. If the format yields nothing, the label becomes empty
                // and does not fall back to the base text.
                base =
                    m_Localization
                        ->Format(m_TicketsFormat,
                                 {base, TextUtils::PluralNoun(m_Launcher->GetRequiredTicketsCount(request))})
                        .value_or(std::string());
            }
            break;
        case Mode::None:
        case Mode::Video:
            break;
    }
    m_Label->SetText(base);
}

void MixedButton::Update(float) {
    // The countdown ticks and a video that loads wakes the button.
    if (m_LastState == &AdNotLoaded || m_LastState == &InCooldown) {
        UpdateView(false);
    }
}

}  // namespace Ads
