#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareGroup.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "shell/ads/IRewardedVideoComponent.h"
#include "shell/ads/IRewardedVideoLaunch.h"
#include "shell/ads/IRewardedVideoMixedButton.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "util/localization/Localization.h"

namespace GameView {

// The welfare dialog's offers for the weaker of health and happiness: a rewarded video, and the
// endless offer of the same kind.
class WelfareAlertButtonsBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::Injectable<WelfareAlertButtonsBehaviour> {
public:
    static constexpr std::string_view EndlessHealthDialog = "EndlessHealth";
    static constexpr std::string_view EndlessHappinessDialog = "EndlessHappiness";

    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>,
                            di::Optional<GameCore::WelfareGroup>, di::Optional<DialogManager>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<GameCore::WelfareGroup> welfareGroup, di::Optional<DialogManager> dialogManager);

    // The advertising feature's button parts; none while it is not built.
    Ads::IRewardedVideoComponent* m_VideoComponent = nullptr;
    Ads::IRewardedVideoLaunch* m_VideoLaunchBehaviour = nullptr;
    Ads::IRewardedVideoMixedButton* m_MixedButtonBehaviour = nullptr;
    DialogPresenterBehaviour* m_PresenterBehaviour = nullptr;
    engine::widgets::Text* m_InfiniteText = nullptr;
    engine::widgets::Button* m_InfiniteButton = nullptr;

    // Health when it is lower than happiness; ties go to happiness.
    bool TargetsHealth() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::string Translate(std::string_view key) const;

    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const GameCore::WelfareGroup> m_WelfareGroup;
    std::shared_ptr<DialogManager> m_DialogManager;
    engine::Subscription m_InfiniteListener;
};

}  // namespace GameView
