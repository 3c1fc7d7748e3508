#pragma once

#include <memory>

#include "core/speedup/GameSpeed.h"
#include "core/speedup/ISpeedUpTimeDialogDelegate.h"
#include "core/speedup/SpeedUpManager.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "shell/ads/IRewardedVideoComponent.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"
#include "util/views/ObserverBehaviour.h"

namespace GameView {

// The body of a speed dialog: it tells what the speed gives, closes itself once that speed is on,
// and offers the limited use while it can be had.
class SpeedUpTimeDialogBehaviour final : public ProjectUtils::ObserverBehaviour,
                                         public ProjectUtils::Injectable<SpeedUpTimeDialogBehaviour> {
public:
    using IDelegate = ISpeedUpTimeDialogDelegate;
    using Inject = di::Deps<di::Optional<SpeedUpManager>, di::Optional<IDialogPresenter>,
                            di::Optional<LocalizationUtils::Localization>, di::Optional<IDelegate>,
                            ProjectUtils::IUpdateDispatcher>;

    ~SpeedUpTimeDialogBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<SpeedUpManager> manager, di::Optional<IDialogPresenter> presenter,
              di::Optional<LocalizationUtils::Localization> localization, di::Optional<IDelegate> delegate,
              std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher);

    GameSpeed m_Speed = GameSpeed::Normal;
    engine::widgets::Text* m_MessageLabel = nullptr;
    LocalizationUtils::LocalizedText m_MessageFormat;
    engine::GameObject* m_LimitedUsePanel = nullptr;
    // The video button's request, set to the location of the dialog's speed when it starts.
    Ads::IRewardedVideoComponent* m_RewardedVideo = nullptr;
    Ads::RewardedVideoLocation GetVideoLocation() const;

    void Activate();
    // Closes the dialog through its presenter, once.
    void Close();

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    void Start() override;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<SpeedUpManager> m_SpeedUpManager;
    std::shared_ptr<IDialogPresenter> m_DialogPresenter;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<IDelegate> m_Delegate;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
    bool m_Closing = false;
};

}  // namespace GameView
