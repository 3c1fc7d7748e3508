#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/speedup/IPopUpHintManager.h"
#include "core/speedup/ads/RewardedVideoRequest.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "frame/objects/Injectable.h"
#include "shell/ads/IRewardedVideoLaunch.h"
#include "shell/ads/IRewardedVideoLaunchDelegate.h"
#include "shell/ads/IRewardedVideoLauncher.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "shell/dialogs/DialogManager.h"

namespace Ads {

// A rewarded-video button's press: the launch rule picks the way (at once, a video, the pass,
// tickets or the choice dialog) for the request of the RewardedVideoComponent on the same object,
// and the owning screen hears the result. Without the advertising feature the button hides.
class RewardedVideoLaunchBehaviour final : public engine::Behaviour,
                                           public IRewardedVideoLaunch,
                                           public ProjectUtils::Injectable<RewardedVideoLaunchBehaviour> {
public:
    static constexpr std::string_view NotReadyKey = "GUI/NotReadyYet";
    static constexpr std::string_view BuyTicketsDialog = "BuyTickets";

    using DialogHandler = std::function<void(engine::GameObject&)>;
    using Inject = di::Deps<di::Optional<IRewardedVideoLaunchDelegate>, di::Optional<IRewardedVideoLauncher>,
                            di::Optional<GameView::IPopUpHintManager>, di::Optional<GameView::DialogManager>>;
    void Init(di::Optional<IRewardedVideoLaunchDelegate> launchDelegate,
              di::Optional<IRewardedVideoLauncher> launcher, di::Optional<GameView::IPopUpHintManager> hints,
              di::Optional<GameView::DialogManager> dialogs);

    // The button's request at the location and its launch, which a press runs.
    static RewardedVideoLaunchBehaviour* AddTo(engine::widgets::Button& button,
                                               RewardedVideoLocation location);

    // A launch rule and a launcher are bound.
    bool IsAvailable() const { return m_Delegate && m_Launcher; }

    void SetRewardedVideoRequest(RewardedVideoRequest request);
    void SetActivationHandler(std::function<bool()> handler) override {
        m_ActivationHandler = std::move(handler);
    }
    void SetCompletionHandler(std::function<void(bool)> handler) override {
        m_CompletionHandler = std::move(handler);
    }
    // Given each dialog that a launch opens.
    void SetDialogHandler(DialogHandler handler) { m_DialogHandler = std::move(handler); }

    void Activate();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowNotReadyHint();
    void OpenUserChoiceDialog(const RewardedVideoRequest& request);
    void Complete(bool result) const;
    // A callback that does nothing once this button is gone: videos and dialogs may outlive it.
    template <class F>
    auto Guarded(F call) {
        return [alive = std::weak_ptr<bool>(m_Alive), call = std::move(call)](auto&&... args) {
            if (const auto living = alive.lock(); living && *living) {
                call(std::forward<decltype(args)>(args)...);
            }
        };
    }

    std::shared_ptr<IRewardedVideoLaunchDelegate> m_Delegate;
    std::shared_ptr<IRewardedVideoLauncher> m_Launcher;
    std::shared_ptr<GameView::IPopUpHintManager> m_HintManager;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    RewardedVideoComponent* m_Component = nullptr;
    std::function<bool()> m_ActivationHandler;
    std::function<void(bool)> m_CompletionHandler;
    DialogHandler m_DialogHandler;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Ads
