#pragma once

#include <memory>
#include <optional>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "shell/ads/IRewardedVideoLaunchDelegate.h"
#include "shell/ads/IRewardedVideoLauncher.h"
#include "shell/ads/IRewardedVideoMixedButton.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "util/buttons/ButtonWithSkinsBehaviour.h"
#include "util/localization/Localization.h"
#include "util/views/IUpdateComponent.h"

namespace Ads {

// A rewarded-video button that shows in one place what a press will do: play a video (with the
// video mark), cost tickets, wait for the pass, or ask.
class RewardedVideoMixedButtonBehaviour final
    : public engine::Behaviour,
      public IRewardedVideoMixedButton,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<RewardedVideoMixedButtonBehaviour> {
public:
    enum class Mode { None = 0, Video = 1, Ticket = 2, Cooldown = 3 };
    struct State {
        Mode ButtonMode = Mode::None;
        bool IsButtonInteractable = false;
        std::string_view ButtonSkin;
    };
    static const State Idle;
    static const State AdNotLoaded;
    static const State AdAvailable;
    static const State PassAvailable;
    static const State TicketsAvailable;
    static const State TicketsNotAvailable;
    static const State InCooldown;

    using Inject = di::Deps<di::Optional<IRewardedVideoLaunchDelegate>, di::Optional<IRewardedVideoLauncher>,
                            di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<IRewardedVideoLaunchDelegate> launchDelegate,
              di::Optional<IRewardedVideoLauncher> launcher,
              di::Optional<LocalizationUtils::Localization> localization);

    // Set with the screen; each may be missing.
    ProjectUtils::ButtonWithSkinsBehaviour* m_Button = nullptr;
    engine::GameObject* m_VideoIndicator = nullptr;
    engine::widgets::Text* m_Label = nullptr;
    // Localization keys: the base text, the tickets price ({0} the base text, {1} the price) and the
    // pass's countdown (one time span).
    std::string m_Text;
    std::string m_TicketsFormat;
    std::string m_TimerFormat;

    void SetText(const std::string& text) override;
    void UpdateView(bool animated) override;

    const State* GetState() const;
    const State* LastState() const { return m_LastState; }

protected:
    void Start() override { UpdateView(false); }
    void Update(float dt) override;

private:
    void Apply(const State& state);
    void WriteLabel();
    RewardedVideoRequest Request() const;

    std::shared_ptr<IRewardedVideoLaunchDelegate> m_Delegate;
    std::shared_ptr<IRewardedVideoLauncher> m_Launcher;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    std::optional<std::string> m_CustomText;
    const State* m_LastState = nullptr;
};

}  // namespace Ads
