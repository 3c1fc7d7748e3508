/*
 * Shows a coin amount as text and icon, and posts to the update dispatcher when the dialog is
 * disabled after a positive amount. SetCoinsCount stores the amount that OnDisable checks later.
 */
#include "rewards/bonuses/view/CoinsRewardDialogBehaviour.h"
#include "util/localization/LocalizedTextExtension.h"

#include <utility>

namespace GameView {

void CoinsRewardDialogBehaviour::Init(di::Optional<LocalizationUtils::Localization> localization,
                                      di::Optional<DailyBonusView::CoinsRewardIconSpriteAtlas> atlas,
                                      di::Optional<ProjectUtils::UpdateDispatcher> dispatcher) {
    m_Localization = std::move(localization);
    m_Atlas = std::move(atlas);
    m_UpdateDispatcher = std::move(dispatcher);
}

void CoinsRewardDialogBehaviour::SetCoinsCount(ProjectUtils::BigNumber coins) {
    if (m_Label && m_Localization) {
        const TextUtils::FormatArg args[] = {TextUtils::FormatArg(coins)};
        m_Label->SetText(
            LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_TextFormat, args));
    }
    if (m_Icon && m_Atlas) {
        // The atlas asserts an amount above 0, so zero coins must not be passed while an icon and
        // an atlas are set.
        m_Icon->SetSprite(m_Atlas->GetIconSprite(coins));
    }
    // Stored even if neither label nor icon could be drawn, so that OnDisable still posts.
    m_CoinsCount = coins;
}

void CoinsRewardDialogBehaviour::OnDisable() {
    if (m_CoinsCount > ProjectUtils::BigNumber(0.0) && m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

}  // namespace GameView
