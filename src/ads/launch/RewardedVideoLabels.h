#pragma once

#include <memory>
#include <string>

#include "core/speedup/ads/SpeedUpReward.h"
#include "currencies/tickets/TicketsBalance.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "util/localization/Localization.h"
#include "util/views/IUpdateComponent.h"

namespace Ads {

// The player's tickets, as a label.
class RewardedVideoTicketsInfoBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<RewardedVideoTicketsInfoBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<Tickets::TicketsBalance>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<Tickets::TicketsBalance> balance,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Balance = std::move(balance);
        m_Localization = std::move(localization);
    }

    engine::widgets::Text* m_Label = nullptr;
    // One count argument.
    std::string m_Format;

    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const Tickets::TicketsBalance> m_Balance;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};

// What one video and what one ticket take off the timer of the request on this object. A location
// set only after the labels are enabled shows on the frame it is set.
class RewardedVideoSpeedUpRewardBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<RewardedVideoSpeedUpRewardBehaviour> {
public:
    using Inject = di::Deps<di::Optional<SpeedUpReward>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<SpeedUpReward> reward,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Reward = std::move(reward);
        m_Localization = std::move(localization);
    }

    engine::widgets::Text* m_VideoRewardLabel = nullptr;
    engine::widgets::Text* m_TicketsRewardLabel = nullptr;
    // One duration argument, for both labels.
    std::string m_Format;
    // The tickets label where the tickets end the timer at once.
    std::string m_EndsAtOnceText;

    void UpdateView(bool animated) override;

protected:
    void OnEnable() override { UpdateView(false); }
    void Update(float dt) override;

private:
    void WriteLabels(const RewardedVideoComponent& component);

    std::shared_ptr<const SpeedUpReward> m_Reward;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    bool m_Waiting = false;
};

}  // namespace Ads
