/*
 * Declares the panel that offers a reward for a video, a pass or tickets and reports the outcome
 * to its listeners. The screen fills the public widget pointers, injection supplies the services
 * through Init, and the observer base calls for redraws through UpdateView. Every service is
 * optional and may be null, so the methods check a service before they use it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/launch/IRewardedVideoDialogDelegate.h"
#include "core/speedup/IPopUpHintManager.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "shell/ads/IRewardedVideoLauncher.h"
#include "shell/ads/IRewardedVideoPanel.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "shell/dialogs/DialogManager.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/localization/Localization.h"
#include "util/views/ObserverBehaviour.h"

namespace Ads {

// The panel of every choice dialog: a video (or the pass) against the tickets price, with the
// balance, the price and the pass's countdown. Its listeners hear each choice that granted the
// reward and each video that ended without one.
class RewardedVideoPanelBehaviour final : public ProjectUtils::ObserverBehaviour,
                                          public IRewardedVideoPanel,
                                          public ProjectUtils::Injectable<RewardedVideoPanelBehaviour> {
public:
    static constexpr std::string_view BuyTicketsDialog = "BuyTickets";
    static constexpr std::string_view NotReadyKey = "GUI/NotReadyYet";

    // A text and the localized format it is written with.
    struct Label {
        // Null leaves the label out of the refresh. The format receives one plural-aware count, so
        // 4 can give "You have 4 tickets" and 1 can give "Pay 1 ticket".
        engine::widgets::Text* m_Label = nullptr;
        std::string m_Format;
    };
    struct VideoLabel {
        engine::widgets::Text* m_Label = nullptr;
        // One time-span argument.
        std::string m_TimerFormat;
        // A localization key, translated without arguments and shown when no pass cooldown
        // remains.
        std::string m_ReadyText;
    };

    using Inject = di::Deps<di::Optional<IRewardedVideoDialogDelegate>, di::Optional<GameView::DialogManager>,
                            di::Optional<GameView::IPopUpHintManager>, di::Optional<IRewardedVideoLauncher>,
                            di::Optional<LocalizationUtils::Localization>,
                            di::Optional<ProjectUtils::IUpdateDispatcher>>;
    // Unsubscribing happens here because m_Dispatcher and this class's Dispatcher override still
    // exist at this point; by the time the base destructor runs, both are gone.
    ~RewardedVideoPanelBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<IRewardedVideoDialogDelegate> dialogDelegate,
              di::Optional<GameView::DialogManager> dialogs, di::Optional<GameView::IPopUpHintManager> hints,
              di::Optional<IRewardedVideoLauncher> launcher,
              di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<ProjectUtils::IUpdateDispatcher> updates);

    // Set with the screen; each may be missing.
    Label m_AvailableTickets;
    Label m_RequiredTickets;
    VideoLabel m_VideoLabel;
    ProjectUtils::ButtonWithStatesBehaviour* m_TicketsButton = nullptr;
    ProjectUtils::ButtonWithStatesBehaviour* m_VideoButton = nullptr;
    engine::GameObject* m_VideoIndicator = nullptr;

    // Handlers add up and are not replaced. A video takes a copy of the list when it starts, so a
    // handler added while it plays misses that video's result.
    void AddCompletionHandler(std::function<void(bool)> handler) override;
    void ShowVideo();
    void UseTickets();
    // Redraws in one step whatever the argument says.
    void UpdateView(bool animated) override;

    // True while Update still redraws the video part each frame.
    bool ShouldUpdate() const { return m_ShouldUpdate; }

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    void Awake() override;
    void Update(float dt) override;

private:
    // Falls back to a default request when the game object has no RewardedVideoComponent.
    RewardedVideoRequest Request() const;
    void Complete(bool result) const;
    // Needs a launcher: it uses m_Launcher unchecked, and both callers test it first.
    void UpdateVideo(const RewardedVideoRequest& request);
    std::string Format(const std::string& format, TextUtils::FormatArg arg) const;

    std::shared_ptr<IRewardedVideoDialogDelegate> m_Delegate;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<GameView::IPopUpHintManager> m_HintManager;
    std::shared_ptr<IRewardedVideoLauncher> m_Launcher;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
    // Found on the same game object in Awake and not owned.
    RewardedVideoComponent* m_Component = nullptr;
    std::vector<std::function<void(bool)>> m_CompletionHandler;
    bool m_ShouldUpdate = false;
};

}  // namespace Ads
