/*
 * Declares the coins reward dialog, which draws an amount when told to and remembers it until it
 * is disabled. The services are optional, and a missing one switches off only the feature that
 * needs it: the text, the icon or the update on closing.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "rewards/bonuses/view/CoinsRewardIconSpriteAtlas.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"
#include "values/BigNumber.h"

namespace GameView {

// The "RewardCoins" dialog: the amount in its text and an icon by the amount.
class CoinsRewardDialogBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::Injectable<CoinsRewardDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>,
                            di::Optional<DailyBonusView::CoinsRewardIconSpriteAtlas>,
                            di::Optional<ProjectUtils::UpdateDispatcher>>;
    // The optional dependencies end up in ordinary shared pointers, which the other methods test
    // for null before each use.
    void Init(di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<DailyBonusView::CoinsRewardIconSpriteAtlas> atlas,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher);

    engine::widgets::Image* m_Icon = nullptr;
    engine::widgets::Text* m_Label = nullptr;
    // Formatted with a single argument, the coin amount.
    LocalizationUtils::LocalizedText m_TextFormat;

    // Each call replaces the text, the icon and the remembered amount. The amount must be above 0
    // when an icon is to be shown.
    void SetCoinsCount(ProjectUtils::BigNumber coins);

protected:
    // The dialog closes: the screens show the coins it gave.
    void OnDisable() override;

private:
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<DailyBonusView::CoinsRewardIconSpriteAtlas> m_Atlas;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    // The last amount given to SetCoinsCount; OnDisable posts only if it is above 0.
    ProjectUtils::BigNumber m_CoinsCount;
};

}  // namespace GameView
