#pragma once

#include <memory>

#include "ads/banner/Banner.h"
#include "ads/banner/BannerPolicy.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "frame/objects/Injectable.h"
#include "util/layout/ISafeArea.h"
#include "util/layout/IScreen.h"

namespace Ads {

// A marker placed on a screen object: counted into the banner's location condition while it is
// active, exactly once, whether it was injected before or after it became active. The condition
// and the controller are the container's, so the marker holds them weakly: once they are gone
// (the game shutting down) its deactivation changes nothing.
class BannerVisibilityBaseBehaviour : public engine::Behaviour {
public:
    void Init(di::Optional<LocationBannerCondition> condition, di::Optional<BannerController> controller);

protected:
    virtual void UpdateCondition(LocationBannerCondition& condition, bool isActive) = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateBanner(bool isActive);

    std::weak_ptr<LocationBannerCondition> m_Condition;
    std::weak_ptr<BannerController> m_BannerController;
    bool m_Injected = false;
    bool m_Counted = false;
};

// A scene in which the banner may appear.
class BannerEnableInSceneBehaviour final : public BannerVisibilityBaseBehaviour,
                                           public ProjectUtils::Injectable<BannerEnableInSceneBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LocationBannerCondition>, di::Optional<BannerController>>;
    using BannerVisibilityBaseBehaviour::Init;

protected:
    void UpdateCondition(LocationBannerCondition& condition, bool isActive) override {
        condition.EnableInScene(isActive);
    }
};

// A layer that must stay clear of the banner.
class BannerDisableOnLayerBehaviour final : public BannerVisibilityBaseBehaviour,
                                            public ProjectUtils::Injectable<BannerDisableOnLayerBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LocationBannerCondition>, di::Optional<BannerController>>;
    using BannerVisibilityBaseBehaviour::Init;

protected:
    void UpdateCondition(LocationBannerCondition& condition, bool isActive) override {
        condition.DisableOnLayer(isActive);
    }
};

// A dialog that must stay clear of the banner.
class BannerDisableInDialogBehaviour final : public BannerVisibilityBaseBehaviour,
                                             public ProjectUtils::Injectable<BannerDisableInDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LocationBannerCondition>, di::Optional<BannerController>>;
    using BannerVisibilityBaseBehaviour::Init;

protected:
    void UpdateCondition(LocationBannerCondition& condition, bool isActive) override {
        condition.DisabledInDialog(isActive);
    }
};

// Lays its target over the banner's place while the banner is visible.
class BannerBehaviour final : public engine::Behaviour,
                              public IBannerHandler,
                              public ProjectUtils::Injectable<BannerBehaviour> {
public:
    using Inject = di::Deps<di::Optional<BannerHandlersDispatcher>, di::Optional<IBanner>,
                            di::Optional<GraphicUtils::IScreen>>;
    void Init(di::Optional<BannerHandlersDispatcher> dispatcher, di::Optional<IBanner> banner,
              di::Optional<GraphicUtils::IScreen> screen);

    void OnVisibilityChanged(bool isVisible) override;

    // Set with the screen.
    engine::RectTransform* m_Target = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<BannerHandlersDispatcher> m_Dispatcher;
    std::weak_ptr<IBanner> m_Banner;
    std::weak_ptr<GraphicUtils::IScreen> m_Screen;
    bool m_Added = false;
};

// Keeps its object inside the safe area the banner leaves (the game's interface above a visible
// banner), following every change.
class BannerSafeAreaBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<BannerSafeAreaBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GraphicUtils::ISafeArea>, di::Optional<GraphicUtils::IScreen>>;
    void Init(di::Optional<GraphicUtils::ISafeArea> safeArea, di::Optional<GraphicUtils::IScreen> screen);

protected:
    void OnEnable() override { Apply(); }
    void Update(float) override { Apply(); }

private:
    void Apply();

    std::weak_ptr<GraphicUtils::ISafeArea> m_SafeArea;
    std::weak_ptr<GraphicUtils::IScreen> m_Screen;
};

// Canvas units per screen pixel of the engine's canvas shown on the screen.
float CanvasUnitsPerPixel(const engine::Engine& engine, const GraphicUtils::IScreen& screen);

}  // namespace Ads
