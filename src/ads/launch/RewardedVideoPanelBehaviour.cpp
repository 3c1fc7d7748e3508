/*
 * Drives the choice panel: button presses become launcher calls, and launcher state becomes label
 * texts and button looks. Init stores the services and Awake wires the buttons; after that
 * UpdateView redraws the whole panel, and Update redraws only the video part while something is
 * still being waited for. Each action builds its request anew from the component beside the panel.
 * Without a launcher, presses and refreshes do nothing.
 */
#include "ads/launch/RewardedVideoPanelBehaviour.h"

#include <utility>

#include "util/text/PluralNoun.h"

namespace Ads {

void RewardedVideoPanelBehaviour::Init(di::Optional<IRewardedVideoDialogDelegate> dialogDelegate,
                                       di::Optional<GameView::DialogManager> dialogs,
                                       di::Optional<GameView::IPopUpHintManager> hints,
                                       di::Optional<IRewardedVideoLauncher> launcher,
                                       di::Optional<LocalizationUtils::Localization> localization,
                                       di::Optional<ProjectUtils::IUpdateDispatcher> updates) {
    m_Delegate = std::move(dialogDelegate);
    m_DialogManager = std::move(dialogs);
    m_HintManager = std::move(hints);
    m_Launcher = std::move(launcher);
    m_Localization = std::move(localization);
    m_Dispatcher = std::move(updates);
}

// The buttons must be assigned before this runs, because one set later gets no listener. The
// lambdas hold a plain this, which is why the game object's lifetime token is handed over with
// them.
void RewardedVideoPanelBehaviour::Awake() {
    m_Component = GetComponent<RewardedVideoComponent>();
    const std::weak_ptr<void> lifetime = GetGameObject().GetLifetime();
    if (m_VideoButton) {
        m_VideoButton->AddListener(lifetime, [this] { ShowVideo(); });
    }
    if (m_TicketsButton) {
        m_TicketsButton->AddListener(lifetime, [this] { UseTickets(); });
    }
}

void RewardedVideoPanelBehaviour::AddCompletionHandler(std::function<void(bool)> handler) {
    // Calling an empty std::function throws std::bad_function_call, so empty handlers are dropped
    // here and the loops that call the listeners need no check.
    if (handler) {
        m_CompletionHandler.push_back(std::move(handler));
    }
}

RewardedVideoRequest RewardedVideoPanelBehaviour::Request() const {
    return m_Component ? m_Component->GetRewardedVideoRequest() : RewardedVideoRequest{};
}

void RewardedVideoPanelBehaviour::Complete(bool result) const {
    // A copy: a listener may close the dialog and with it this panel.
    const auto listeners = m_CompletionHandler;
    for (const auto& listener : listeners) {
        listener(result);
    }
}

void RewardedVideoPanelBehaviour::ShowVideo() {
    if (!m_Launcher) {
        return;
    }
    const RewardedVideoRequest request = Request();
    // The order of the cases matters: skipping comes before the pass and the video state, so a
    // skipped video grants even when no video is loaded.
    if (m_Delegate && m_Delegate->ShouldSkipRewardedVideo(request)) {
        m_Launcher->RewardImmediately(request);
        Complete(true);
        return;
    }
    // An active pass rules the video out. While it cools down, the press falls through to the hint
    // below even if a video is ready.
    const bool pass = m_Launcher->HasPass();
    if (pass && !m_Launcher->IsPassInCooldown(request)) {
        m_Launcher->UsePass(request);
        // Complete comes last in the branch, since a listener may destroy the panel and no member
        // may be touched afterwards.
        Complete(true);
        return;
    }
    if (!pass && m_Launcher->GetVideoState(request) == RewardedVideoState::AdAvailable) {
        // The listeners as they are now: the video's result reaches them even if the panel is gone.
        m_Launcher->ShowVideo(request, [listeners = m_CompletionHandler](bool result) {
            for (const auto& listener : listeners) {
                listener(result);
            }
        });
        return;
    }
    if (m_HintManager) {
        m_HintManager->Show(std::string(NotReadyKey),
                            m_VideoButton ? &m_VideoButton->GetGameObject().GetRectTransform() : nullptr,
                            GameView::PopUpHintLocation::Center, true);
    }
}

void RewardedVideoPanelBehaviour::UseTickets() {
    if (!m_Launcher) {
        return;
    }
    const RewardedVideoRequest request = Request();
    // A balance equal to the price is enough. With 2 tickets against 3 the purchase dialog opens
    // and the listeners hear nothing, so the choice stays open; with 3 against 3 the payment goes
    // through.
    if (m_Launcher->GetTicketsCount() < m_Launcher->GetRequiredTicketsCount(request)) {
        if (m_DialogManager) {
            m_DialogManager->Push(BuyTicketsDialog);
        }
        return;
    }
    m_Launcher->UseTickets(request);
    Complete(true);
}

// Gives an empty string both without a localization and when it returns no value, so the label
// goes blank.
std::string RewardedVideoPanelBehaviour::Format(const std::string& format, TextUtils::FormatArg arg) const {
    if (!m_Localization) {
        return {};
    }
    return m_Localization->Format(format, {std::move(arg)}).value_or(std::string());
}

void RewardedVideoPanelBehaviour::UpdateView(bool) {
    if (!m_Launcher) {
        return;
    }
    const RewardedVideoRequest request = Request();
    const std::uint32_t count = m_Launcher->GetTicketsCount();
    const std::uint32_t required = m_Launcher->GetRequiredTicketsCount(request);
    if (m_AvailableTickets.m_Label) {
        m_AvailableTickets.m_Label->SetText(
            Format(m_AvailableTickets.m_Format, TextUtils::PluralNoun(count)));
    }
    if (m_RequiredTickets.m_Label) {
        m_RequiredTickets.m_Label->SetText(
            Format(m_RequiredTickets.m_Format, TextUtils::PluralNoun(required)));
    }
    if (m_TicketsButton) {
        // Still pressable: a press with too few tickets offers more.
        m_TicketsButton->SetDisabledState(count < required);
    }
    // This call also sets m_ShouldUpdate. Before the first UpdateView with a launcher the flag is
    // false and Update does nothing.
    UpdateVideo(request);
    if (m_VideoIndicator) {
        const bool skipped = m_Delegate && m_Delegate->ShouldSkipRewardedVideo(request);
        m_VideoIndicator->SetActive(!skipped && !m_Launcher->HasPass());
    }
}

void RewardedVideoPanelBehaviour::UpdateVideo(const RewardedVideoRequest& request) {
    const RewardedVideoState state = m_Launcher->GetVideoState(request);
    const bool inCooldown = m_Launcher->IsPassInCooldown(request);
    if (m_VideoButton) {
        // With a pass only the cooldown decides the look, and without one only a missing video
        // does. The skip rule is not consulted, so the button can look disabled and still grant
        // when pressed.
        m_VideoButton->SetDisabledState(m_Launcher->HasPass() ? inCooldown
                                                              : state == RewardedVideoState::AdNotLoaded);
        m_VideoButton->SetInteractable(state != RewardedVideoState::AdVisible);
    }
    if (m_VideoLabel.m_Label) {
        const platform::TimeSpan remain = m_Launcher->GetPassRemainCooldown(request);
        // A positive remainder shows the timer, for example 20 seconds as "Video in 00:20"; zero
        // or less switches to the ready text.
        if (remain > platform::TimeSpan::zero()) {
            m_VideoLabel.m_Label->SetText(Format(m_VideoLabel.m_TimerFormat, remain));
        } else {
            m_VideoLabel.m_Label->SetText(
                m_Localization ? m_Localization->Translate(m_VideoLabel.m_ReadyText).value_or(std::string())
                               : std::string());
        }
    }
    // Frame-by-frame refreshing goes on only while a cooldown runs or no video is loaded, as both
    // can end without a post. Once neither holds, the flag drops and the next redraw has to come
    // through UpdateView.
    m_ShouldUpdate = inCooldown || state == RewardedVideoState::AdNotLoaded;
}

void RewardedVideoPanelBehaviour::Update(float) {
    if (m_ShouldUpdate && m_Launcher) {
        UpdateVideo(Request());
    }
}

}  // namespace Ads
