/*
 * Serves the x2 location: once its reward is granted, Activate starts the multiplier and then
 * posts to the update dispatcher. It keeps no state of its own; the running time lives behind the
 * shared Multiplier, so a repeated reward adds to what is left there.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/UpdateDispatcher.h"
#include "meta/vizorado/VizoradoIncomeCalculator.h"
#include "meta/vizorado/VizoradoVideoLocations.h"

namespace Vizorado {

// The x2 offer's video (or its ticket): the doubled income starts, or runs on for longer.
class RewardedVideoVizoradoIncomeX2RewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<Multiplier, di::Optional<ProjectUtils::UpdateDispatcher>>;
    RewardedVideoVizoradoIncomeX2RewardActivator(di::Required<Multiplier> multiplier,
                                                 di::Optional<ProjectUtils::UpdateDispatcher> dispatcher)
        : m_Multiplier(std::move(multiplier)), m_Dispatcher(std::move(dispatcher)) {}

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::VizoradoVideoLocations::VizoradoIncomeX2};
    }
    void Activate(Ads::RewardedVideoLocation, const std::string&, bool) override {
        // Start comes first, so that whatever the post sets off finds the booster already started.
        m_Multiplier->Start();
        // Null where no dispatcher is bound; the reward still counts then.
        if (m_Dispatcher) {
            m_Dispatcher->Post();
        }
    }

private:
    std::shared_ptr<Multiplier> m_Multiplier;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

}  // namespace Vizorado
