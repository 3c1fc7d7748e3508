#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Rect.h"

namespace Ads {

// The one banner, as the banner's policy and screens see it: visible only when enabled and loaded.
class IBanner {
public:
    virtual ~IBanner() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
    virtual bool IsVisible() const = 0;
    // In screen pixels from the lower-left corner.
    virtual engine::Rect GetLocationInPixels() const = 0;
};

// May the banner show now.
class IBannerCondition {
public:
    virtual ~IBannerCondition() = default;
    virtual bool CouldShowBanner() const = 0;
};

// Told when the banner appears or goes.
class IBannerHandler {
public:
    virtual ~IBannerHandler() = default;
    virtual void OnVisibilityChanged(bool isVisible) = 0;
};

// The banner's observers, in the order they were added. It holds them plainly: each removes itself
// before it goes.
class BannerHandlersDispatcher {
public:
    void AddHandler(IBannerHandler* handler) {
        if (std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
            m_Handlers.push_back(handler);
        }
    }
    void RemoveHandler(IBannerHandler* handler) { std::erase(m_Handlers, handler); }
    void OnVisibilityChanged(bool isVisible) {
        const std::vector<IBannerHandler*> handlers = m_Handlers;
        for (IBannerHandler* handler : handlers) {
            if (std::find(m_Handlers.begin(), m_Handlers.end(), handler) != m_Handlers.end()) {
                handler->OnVisibilityChanged(isVisible);
            }
        }
    }

private:
    std::vector<IBannerHandler*> m_Handlers;
};

}  // namespace Ads
