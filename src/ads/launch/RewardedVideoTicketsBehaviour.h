#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "shell/ads/IRewardedVideoLauncher.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/localization/Localization.h"
#include "util/views/IUpdateComponent.h"

namespace Ads {

// A button that only pays tickets for the request on its object: the balance and the price on
// its labels, a disabled look while the balance falls short.
class RewardedVideoTicketsBehaviour final : public engine::Behaviour,
                                            public ProjectUtils::IUpdateComponent,
                                            public ProjectUtils::Injectable<RewardedVideoTicketsBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<IRewardedVideoLauncher>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<IRewardedVideoLauncher> launcher,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Launcher = std::move(launcher);
        m_Localization = std::move(localization);
    }

    // Set with the screen; each may be missing. The formats take one count.
    engine::widgets::Text* m_CounterLabel = nullptr;
    std::string m_Format;
    engine::widgets::Text* m_ButtonLabel = nullptr;
    std::string m_Text;
    ProjectUtils::ButtonWithStatesBehaviour* m_Button = nullptr;
    // Whether the balance covered the price, after each press.
    engine::Event<bool> m_OnRewarded;

    void UpdateView(bool animated) override;
    // The button's press.
    void Activate();

private:
    RewardedVideoRequest Request() const;
    std::string Format(const std::string& format, std::uint32_t count) const;

    std::shared_ptr<IRewardedVideoLauncher> m_Launcher;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};

}  // namespace Ads
