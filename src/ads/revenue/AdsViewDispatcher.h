#pragma once

#include <memory>
#include <vector>

#include "ads/state/State.h"
#include "di/Deps.h"
#include "frame/session/IAdsViewHandler.h"

namespace Ads {

// Hands every counted ad view to the view handlers, in binding order.
class AdsViewDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IAdsViewHandler>>>;
    explicit AdsViewDispatcher(std::vector<std::shared_ptr<IAdsViewHandler>> handlers)
        : m_Handlers(std::move(handlers)) {}

    void ReportRewardedVideoView(const State& state) const;
    void ReportInterstitialView(const State& state) const;

private:
    std::vector<std::shared_ptr<IAdsViewHandler>> m_Handlers;
};

}  // namespace Ads
