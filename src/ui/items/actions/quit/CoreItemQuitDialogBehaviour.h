#pragma once

#include <memory>
#include <string_view>

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "core/speedup/ads/RewardedVideoRequest.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "ui/items/actions/quit/QuitRewards.h"
#include "ui/items/model/Item.h"
#include "util/localization/Localization.h"

namespace ItemsView {

// The "ItemQuit" panel: the warning, and a confirm button that sends the quit request. Quit
// requests are granted at once, so confirming quits and closes the panel; a request that is not
// granted leaves the panel open. Its close button declines.
class CoreItemQuitDialogBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<CoreItemQuitDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameView::IDialogPresenter>,
                            di::Optional<LocalizationUtils::Localization>, di::Optional<QuitRewards>>;
    void Init(di::Optional<GameView::IDialogPresenter> presenter,
              di::Optional<LocalizationUtils::Localization> localization, di::Optional<QuitRewards> rewards);

    engine::widgets::Text* m_MessageLabel = nullptr;
    // The caption of the confirm button.
    engine::widgets::Text* m_ConfirmLabel = nullptr;

    void SetItem(const ItemPtr& item);
    // Wired to the confirm button.
    void Confirm();
    const Ads::RewardedVideoRequest& Request() const { return m_Request; }

    static Ads::RewardedVideoLocation LocationOf(std::string_view category);

private:
    void OnCompleted(bool success);

    std::shared_ptr<GameView::IDialogPresenter> m_Presenter;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<QuitRewards> m_Rewards;
    Ads::RewardedVideoRequest m_Request;
};

}  // namespace ItemsView
