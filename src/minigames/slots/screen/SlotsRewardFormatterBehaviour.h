/*
 * Declares a listener on the slots dispatcher that republishes rewards as text through
 * OnValueChanged. Init supplies the optional dependencies, the screen sets the formats and the
 * empty text, and OnEnable and OnDisable bracket the subscription.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/model/ISlotsHandler.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "minigames/slots/model/SpinController.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"

namespace SlotsView {

// The win panel's text: what the spin paid, in the format of its kind.
class SlotsRewardFormatterBehaviour final : public engine::Behaviour,
                                            public SlotsIntegration::ISlotsHandler,
                                            public ProjectUtils::Injectable<SlotsRewardFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>,
                            di::Optional<SlotsIntegration::SlotsDispatcher>, di::Optional<SpinController>>;
    // Each dependency may be absent. Without localization the text is EmptyString, without a
    // dispatcher this class does not subscribe, and without a controller enabling it shows no
    // earlier reward.
    void Init(di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<SlotsIntegration::SlotsDispatcher> dispatcher, di::Optional<SpinController> controller) {
        m_Localization = std::move(localization);
        m_Dispatcher = std::move(dispatcher);
        m_Controller = std::move(controller);
    }

    // Set with the screen.
    engine::Event<std::string> OnValueChanged;
    LocalizationUtils::LocalizedText CoinsFormat;
    LocalizationUtils::LocalizedText StarsFormat;
    LocalizationUtils::LocalizedText TicketsFormat;
    std::string EmptyString;

    // Tries coins, then stars, then tickets by dynamic cast. For 40 coins, CoinsFormat receives 40
    // as its single argument.
    std::string Format(const RewardPtr& reward) const;

    // A bet leaves the last published text in place.
    void OnBet(ProjectUtils::BigNumber) override {}
    // The winning flag is ignored, so the text depends on the reward alone and a null reward
    // publishes EmptyString.
    void OnReward(bool, const RewardPtr& reward) override { OnValueChanged.Invoke(Format(reward)); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<SlotsIntegration::SlotsDispatcher> m_Dispatcher;
    std::shared_ptr<const SpinController> m_Controller;
};

}  // namespace SlotsView
