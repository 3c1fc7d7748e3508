#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/doubling/RewardModificationManager.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"

namespace SlotsIntegration {

// On both reward dialogs, the one thing that pays a held reward: doubled after a watched video,
// as it is by the take button, and as it is when the dialog goes any other way.
class SlotsRewardModificationBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<SlotsRewardModificationBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<RewardModificationManager>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<RewardModificationManager> manager,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Manager = std::move(manager);
        m_Localization = std::move(localization);
    }

    // Set with the dialog; each may be absent.
    GameView::DialogPresenterBehaviour* DialogPresenter = nullptr;
    engine::widgets::CanvasGroup* CanvasGroup = nullptr;
    engine::widgets::Text* RewardLabel = nullptr;
    LocalizationUtils::LocalizedText LabelFormat;

    // The label with the coins of a coins reward, the count of stars or tickets, else 0.
    void UpdateLabel(const SlotsView::RewardPtr& reward);
    // Where the dialog's video reports its end.
    void OnRewardedVideo(bool success);
    // The take button.
    void ConsumeReward();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayRewardAnimationAndClose();

    std::shared_ptr<RewardModificationManager> m_Manager;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace SlotsIntegration
