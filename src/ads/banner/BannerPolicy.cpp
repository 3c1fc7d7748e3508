/*
 * Decides when the banner may show and how much screen it leaves to the game. The controller turns
 * the conditions' answers into the banner's enabled flag, then reports a change of visibility to
 * the dispatcher. The decorator reads the same banner interface to cut its place out of the safe
 * area.
 */
#include "ads/banner/BannerPolicy.h"

#include <utility>

#include "core/items/ItemsCategory.h"

namespace Ads {

BannerController::BannerController(std::shared_ptr<IBanner> banner,
                                   std::shared_ptr<BannerHandlersDispatcher> dispatcher,
                                   std::vector<std::shared_ptr<IBannerCondition>> conditions)
    : m_Banner(std::move(banner)), m_Dispatcher(std::move(dispatcher)), m_Conditions(std::move(conditions)) {}

bool BannerController::CouldShowBanner() const {
    for (const auto& condition : m_Conditions) {
        if (!condition->CouldShowBanner()) {
            return false;
        }
    }
    return true;
}

void BannerController::UpdateState() {
    const bool could = CouldShowBanner();
    if (m_Banner->IsEnabled() != could) {
        m_Banner->SetEnabled(could);
    }
    // Read after SetEnabled, because the switch can change it; it also changes when an enabled
    // banner finishes loading.
    const bool visible = m_Banner->IsVisible();
    if (visible != m_BannerIsVisible) {
        // Stored before the dispatch, so a handler that calls UpdateState again does not cause the
        // same report twice.
        m_BannerIsVisible = visible;
        m_Dispatcher->OnVisibilityChanged(visible);
    }
}

bool JobBannerCondition::CouldShowBanner() const {
    // The comparisons differ: with index 1, section 1 is enough, but a job must have reached level
    // 2.
    if (m_State && m_State->UnlockedSection() >= m_JobCategoryIndex) {
        return true;
    }
    return m_Inventory &&
           m_Inventory->GetLevelInCategory(ItemsDefinition::ItemsCategory::Job) > m_JobCategoryIndex;
}

SafeAreaBannerDecorator::SafeAreaBannerDecorator(std::shared_ptr<const GraphicUtils::ISafeArea> safeArea,
                                                 std::shared_ptr<const IBanner> banner,
                                                 std::function<float()> unitsPerPixel)
    : m_SafeArea(std::move(safeArea)),
      m_Banner(std::move(banner)),
      m_UnitsPerPixel(std::move(unitsPerPixel)) {}

float SafeAreaBannerDecorator::OffsetInPixels() const {
    if (!m_OffsetInPixels) {
        const float unitsPerPixel = m_UnitsPerPixel ? m_UnitsPerPixel() : 1.0f;
        // At 0.5 units per pixel, 20 units become 40 pixels; a scale of zero or less gives 20
        // pixels.
        m_OffsetInPixels = unitsPerPixel > 0.0f ? OffsetInUnits / unitsPerPixel : OffsetInUnits;
    }
    return *m_OffsetInPixels;
}

engine::Rect SafeAreaBannerDecorator::GetSafeAreaInPixels() const {
    const engine::Rect s = m_SafeArea->GetSafeAreaInPixels();
    if (!m_Banner->IsVisible()) {
        return s;
    }
    const engine::Rect b = m_Banner->GetLocationInPixels();
    const float m = OffsetInPixels();
    // Even with its margin the banner misses the safe area, so nothing is cut.
    if (s.YMax() <= b.YMin() - m || s.YMin() >= b.YMax() + m) {
        return s;
    }
    const float above = s.YMax() - (b.YMax() + m);
    const float below = (b.YMin() - m) - s.YMin();
    if (above > below) {
        return {s.X, b.YMax() + m, s.Width, above};
    }
    return {s.X, s.YMin(), s.Width, below};
}

}  // namespace Ads
