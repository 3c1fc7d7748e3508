/*
 * Connects scene objects to the banner. Markers count themselves into the location condition and
 * then have the controller update, one behaviour lays a target over the banner, and another insets
 * its object to the safe area. Init may come before or after activation, and the dependencies are
 * held weakly, so the code checks for them before use.
 */
#include "ads/banner/BannerBehaviours.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Ads {

// Uses the height ratio for both axes: a canvas 1080 high on a screen of 2160 pixels gives 0.5. A
// screen without height gives 1.
float CanvasUnitsPerPixel(const engine::Engine& engine, const GraphicUtils::IScreen& screen) {
    const engine::Vector2 pixels = screen.GetScreenSizeInPixels();
    const engine::Vector2 canvas = engine.GetCanvasSize();
    return pixels.Y > 0.0f ? canvas.Y / pixels.Y : 1.0f;
}

void BannerVisibilityBaseBehaviour::Init(di::Optional<LocationBannerCondition> condition,
                                         di::Optional<BannerController> controller) {
    m_Condition = condition;
    m_BannerController = controller;
    m_Injected = true;
    if (IsActiveAndEnabled()) {
        UpdateBanner(true);
    }
}

void BannerVisibilityBaseBehaviour::OnEnable() {
    if (m_Injected) {
        UpdateBanner(true);
    }
}

void BannerVisibilityBaseBehaviour::OnDisable() {
    if (m_Injected) {
        UpdateBanner(false);
    }
}

void BannerVisibilityBaseBehaviour::UpdateBanner(bool isActive) {
    // Keeps the count balanced: Init and OnEnable may both report active, yet only the first is
    // counted, and a marker never counted is never taken off.
    if (m_Counted == isActive) {
        return;
    }
    auto condition = m_Condition.lock();
    if (!condition) {
        return;
    }
    // The condition changes before UpdateState, so the controller runs with the new count already
    // in place.
    m_Counted = isActive;
    UpdateCondition(*condition, isActive);
    if (auto controller = m_BannerController.lock()) {
        controller->UpdateState();
    }
}

void BannerBehaviour::Init(di::Optional<BannerHandlersDispatcher> dispatcher, di::Optional<IBanner> banner,
                           di::Optional<GraphicUtils::IScreen> screen) {
    m_Dispatcher = dispatcher;
    m_Banner = banner;
    m_Screen = screen;
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void BannerBehaviour::OnEnable() {
    auto dispatcher = m_Dispatcher.lock();
    auto banner = m_Banner.lock();
    if (!dispatcher || !banner || m_Added) {
        return;
    }
    dispatcher->AddHandler(this);
    m_Added = true;
    // AddHandler does not replay the current state, so it is applied here; otherwise the target
    // would stay as it was until the next change.
    OnVisibilityChanged(banner->IsVisible());
}

void BannerBehaviour::OnDisable() {
    // The dispatcher keeps a plain pointer, so the handler must leave before this object goes.
    if (auto dispatcher = m_Dispatcher.lock(); dispatcher && m_Added) {
        dispatcher->RemoveHandler(this);
    }
    m_Added = false;
}

void BannerBehaviour::OnVisibilityChanged(bool isVisible) {
    auto banner = m_Banner.lock();
    if (m_Target == nullptr || !banner) {
        return;
    }
    m_Target->GetGameObject().SetActive(isVisible);
    if (!isVisible) {
        return;
    }
    const auto screen = m_Screen.lock();
    const float units = screen ? CanvasUnitsPerPixel(GetGameObject().GetEngine(), *screen) : 1.0f;
    const engine::Rect place = banner->GetLocationInPixels();
    // Anchors and pivot at the lower-left corner match the banner's pixel origin, so its place
    // only needs scaling. At 0.5 units per pixel, a banner at (0, 60) sized 1080 by 150 lands at
    // (0, 30) sized 540 by 75.
    m_Target->SetAnchorMin({0.0f, 0.0f});
    m_Target->SetAnchorMax({0.0f, 0.0f});
    m_Target->SetPivot({0.0f, 0.0f});
    m_Target->SetAnchoredPosition({place.X * units, place.Y * units});
    m_Target->SetSizeDelta({place.Width * units, place.Height * units});
}

void BannerSafeAreaBehaviour::Init(di::Optional<GraphicUtils::ISafeArea> safeArea,
                                   di::Optional<GraphicUtils::IScreen> screen) {
    m_SafeArea = safeArea;
    m_Screen = screen;
}

void BannerSafeAreaBehaviour::Apply() {
    auto safeArea = m_SafeArea.lock();
    auto screen = m_Screen.lock();
    if (!safeArea || !screen) {
        return;
    }
    const engine::Vector2 pixels = screen->GetScreenSizeInPixels();
    // Without a screen size the last layout stays; Update tries again.
    if (pixels.X <= 0.0f || pixels.Y <= 0.0f) {
        return;
    }
    const float units = CanvasUnitsPerPixel(GetGameObject().GetEngine(), *screen);
    const engine::Rect area = safeArea->GetSafeAreaInPixels();
    engine::RectTransform& rect = GetGameObject().GetRectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({area.XMin() * units, area.YMin() * units});
    // With stretched anchors this offset is measured from the upper-right corner, so an inset is
    // negative: a top edge at 2060 of 2160 pixels, at 0.5, gives -50.
    rect.SetOffsetMax({(area.XMax() - pixels.X) * units, (area.YMax() - pixels.Y) * units});
}

}  // namespace Ads
