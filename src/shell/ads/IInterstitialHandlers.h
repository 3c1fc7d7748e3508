#pragma once

#include <memory>

namespace Ads {

// Told when an interstitial starts and when it has ended, in the order the handlers were added.
class IInterstitialHandler {
public:
    virtual ~IInterstitialHandler() = default;
    virtual void OnStartInterstitial() = 0;
    virtual void OnFinishInterstitial() = 0;
};

// Where screens add themselves to hear of interstitials; the advertising binds it.
class IInterstitialHandlers {
public:
    virtual ~IInterstitialHandlers() = default;
    virtual void AddHandler(std::shared_ptr<IInterstitialHandler> handler) = 0;
    virtual void RemoveHandler(const std::shared_ptr<IInterstitialHandler>& handler) = 0;
};

}  // namespace Ads
