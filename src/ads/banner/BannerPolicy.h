#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ads/banner/Banner.h"
#include "ads/pass/RewardedVideoPass.h"
#include "ads/state/State.h"
#include "boosters/model/BoosterManager.h"
#include "core/items/Inventory.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/IUpdateDispatcher.h"
#include "shell/dialogs/IDialogHandler.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/tutorial/ITutorialHandler.h"
#include "util/layout/ISafeArea.h"

namespace Ads {

// The highest job section the player has unlocked; the feature that unlocks sections binds it.
class IJobSectionsState {
public:
    virtual ~IJobSectionsState() = default;
    virtual std::uint32_t UnlockedSection() const = 0;
};

// Whether a tutorial stage runs now; the tutorial binds it.
class ITutorialRunning {
public:
    virtual ~ITutorialRunning() = default;
    virtual bool IsStageRunning() const = 0;
};

// Enables the banner exactly when every condition holds (asked in order, up to the first that
// does not) and tells the banner's observers when its visibility changes. Runs on every update post.
class BannerController final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    BannerController(std::shared_ptr<IBanner> banner, std::shared_ptr<BannerHandlersDispatcher> dispatcher,
                     std::vector<std::shared_ptr<IBannerCondition>> conditions);

    void OnUpdate() override { UpdateState(); }
    // No condition reads a job's or a course's months.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return scope == ProjectUtils::UpdateScope::Anything; }
    bool CouldShowBanner() const;
    void UpdateState();

private:
    std::shared_ptr<IBanner> m_Banner;
    std::shared_ptr<BannerHandlersDispatcher> m_Dispatcher;
    std::vector<std::shared_ptr<IBannerCondition>> m_Conditions;
    bool m_BannerIsVisible = false;
};

// Once the player has unlocked job section 1, or holds a job above level 1.
class JobBannerCondition final : public IBannerCondition {
public:
    JobBannerCondition(std::shared_ptr<const GameCore::Inventory> inventory,
                       std::shared_ptr<const IJobSectionsState> state, std::uint32_t jobCategoryIndex)
        : m_Inventory(std::move(inventory)),
          m_State(std::move(state)),
          m_JobCategoryIndex(jobCategoryIndex) {}
    bool CouldShowBanner() const override;

private:
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<const IJobSectionsState> m_State;
    std::uint32_t m_JobCategoryIndex;
};

// The screens' markers, counted: at least one scene that allows the banner, and no layer or dialog
// that must stay clear of it.
class LocationBannerCondition final : public IBannerCondition {
public:
    bool CouldShowBanner() const override {
        return m_SceneCounter > 0 && m_LayerCounter <= 0 && m_DialogCounter <= 0;
    }
    void EnableInScene(bool isEnabled) { m_SceneCounter += isEnabled ? 1 : -1; }
    void DisableOnLayer(bool isDisabled) { m_LayerCounter += isDisabled ? 1 : -1; }
    void DisabledInDialog(bool isDisabled) { m_DialogCounter += isDisabled ? 1 : -1; }
    bool IsBannerEnabledInScene() const { return m_SceneCounter > 0; }
    bool IsBannerDisabledOnLayer() const { return m_LayerCounter > 0; }
    bool IsBannerDisabledInDialog() const { return m_DialogCounter > 0; }

private:
    std::int32_t m_SceneCounter = 0;
    std::int32_t m_LayerCounter = 0;
    std::int32_t m_DialogCounter = 0;
};

// While no tutorial stage runs.
class TutorialBannerCondition final : public IBannerCondition {
public:
    using Inject = di::Deps<di::Optional<ITutorialRunning>>;
    explicit TutorialBannerCondition(di::Optional<ITutorialRunning> progress)
        : m_Progress(std::move(progress)) {}
    bool CouldShowBanner() const override { return !m_Progress || !m_Progress->IsStageRunning(); }

private:
    std::shared_ptr<ITutorialRunning> m_Progress;
};

// While ads are not bought off and no rewarded-video pass is active.
class StateBannerCondition final : public IBannerCondition {
public:
    using Inject = di::Deps<GameBoosters::BoosterManager, State>;
    StateBannerCondition(di::Required<GameBoosters::BoosterManager> boosterManager, di::Required<State> state)
        : m_BoosterManager(std::move(boosterManager)), m_State(std::move(state)) {}
    bool CouldShowBanner() const override {
        return m_State->InterstitialEnabled && !m_BoosterManager->IsActive(RewardedVideoPass::BoosterName);
    }

private:
    std::shared_ptr<GameBoosters::BoosterManager> m_BoosterManager;
    std::shared_ptr<State> m_State;
};

// While no dialog is open. Not installed.
class DialogBannerCondition final : public IBannerCondition {
public:
    explicit DialogBannerCondition(std::shared_ptr<const GameView::IDialogPresenter> presenter)
        : m_Presenter(std::move(presenter)) {}
    bool CouldShowBanner() const override { return !m_Presenter->IsOpened(); }

private:
    std::shared_ptr<const GameView::IDialogPresenter> m_Presenter;
};

// Asks the banner again when a tutorial stage starts or finishes. The controller is the
// container's: held weakly.
class BannerTutorialHandler final : public Tutorial::ITutorialHandler {
public:
    explicit BannerTutorialHandler(std::weak_ptr<BannerController> controller)
        : m_Controller(std::move(controller)) {}
    void OnStageStarted(std::string_view) override { Update(); }
    void OnStepFinished(std::string_view, std::string_view) override {}
    void OnStageMarkedFinished(std::string_view) override {}
    void OnStageFinished() override { Update(); }

private:
    void Update() {
        if (auto controller = m_Controller.lock()) {
            controller->UpdateState();
        }
    }
    std::weak_ptr<BannerController> m_Controller;
};

// Asks the banner again when a first dialog opens and whenever one closes. Not installed.
class BannerDialogHandler final : public GameView::IDialogHandler {
public:
    explicit BannerDialogHandler(std::weak_ptr<BannerController> controller)
        : m_Controller(std::move(controller)) {}
    void OnOpen(engine::GameObject*, engine::GameObject* prevDialog) override {
        if (prevDialog == nullptr) {
            Update();
        }
    }
    void OnClose() override { Update(); }

private:
    void Update() {
        if (auto controller = m_Controller.lock()) {
            controller->UpdateState();
        }
    }
    std::weak_ptr<BannerController> m_Controller;
};

// Keeps the game's interface clear of a visible banner, with a margin: the safe area becomes the
// larger of the parts above and below the banner.
class SafeAreaBannerDecorator final : public GraphicUtils::ISafeArea {
public:
    static constexpr float OffsetInUnits = 20.0f;

    // Canvas units per screen pixel, read once on first use.
    SafeAreaBannerDecorator(std::shared_ptr<const GraphicUtils::ISafeArea> safeArea,
                            std::shared_ptr<const IBanner> banner, std::function<float()> unitsPerPixel);
    engine::Rect GetSafeAreaInPixels() const override;

private:
    float OffsetInPixels() const;

    std::shared_ptr<const GraphicUtils::ISafeArea> m_SafeArea;
    std::shared_ptr<const IBanner> m_Banner;
    std::function<float()> m_UnitsPerPixel;
    mutable std::optional<float> m_OffsetInPixels;
};

}  // namespace Ads
