#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/speedup/GameSpeed.h"
#include "core/speedup/ISpeedUpTimeDialogDelegate.h"
#include "core/speedup/ISpeedUpTimePanelDelegate.h"
#include "core/speedup/SpeedUpManager.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "platform/culture/Culture.h"
#include "shell/dialogs/DialogPresenter.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"
#include "util/views/ObserverBehaviour.h"
#include "util/views/TimerBehaviour.h"

namespace GameView {

// One speed button of the panel: its look says whether that speed may be chosen now.
class SpeedUpTimeIndicatorBehaviour final : public engine::Behaviour {
public:
    struct State {
        float m_Scale = 1.0f;
        engine::Rgba m_Color;
    };

    GameSpeed m_Speed = GameSpeed::Normal;
    engine::widgets::Graphic* m_Target = nullptr;
    State m_NormalState;
    State m_ActiveState;
    engine::widgets::Button* m_Button = nullptr;
    std::function<void(GameSpeed)> m_Action;

    void SetActive(bool active);
    void SetInteractable(bool interactable);
    void Activate();

protected:
    void Awake() override;

private:
    engine::Subscription m_Clicked;
};

// The three speeds and the time left of a timed pause.
class SpeedUpTimePanelBehaviour final : public ProjectUtils::ObserverBehaviour,
                                        public ProjectUtils::Injectable<SpeedUpTimePanelBehaviour> {
public:
    using IDelegate = ISpeedUpTimePanelDelegate;
    using Inject = di::Deps<di::Optional<IDelegate>, ProjectUtils::IUpdateDispatcher>;

    ~SpeedUpTimePanelBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<IDelegate> delegate, std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher);

    std::vector<SpeedUpTimeIndicatorBehaviour*> m_Indicators;
    engine::widgets::Text* m_TimerLabel = nullptr;

    void Activate(GameSpeed speed);
    // "m:ss", minutes without a leading zero.
    static std::string FormatTime(platform::TimeSpan timeRemain);
    ProjectUtils::TimerBehaviour* GetTimer() const { return m_TimerBehaviour; }

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    void Awake() override;
    void UpdateView(bool animated) override;

private:
    void OnTick(platform::TimeSpan timeRemain);

    std::shared_ptr<IDelegate> m_Delegate;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
    ProjectUtils::TimerBehaviour* m_TimerBehaviour = nullptr;
};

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
    // The video location the dialog would offer; no video is shown until the ads exist.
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
