/*
 * Offers the number of stars to the animated value base class, which reaches the update dispatcher
 * through an override here. The balance is optional, so the counter works without the meta game.
 * Follows accepts the Anything scope alone and answers false for every narrower one.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "currencies/stars/IStarsBalance.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/views/AnimatedValueProviderBehaviour.h"

namespace GameView {

// The stars for the top bar's counter; 0 until the stars exist.
class MetaBalanceProviderBehaviour final : public ProjectUtils::AnimatedValueProviderBehaviour<std::uint32_t>,
                                           public ProjectUtils::Injectable<MetaBalanceProviderBehaviour> {
public:
    // Shows nothing that a job's or a course's month changes.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return scope == ProjectUtils::UpdateScope::Anything; }
    using Inject = di::Deps<di::Optional<MetaIntegration::IStarsBalance>, ProjectUtils::IUpdateDispatcher>;
    // Must happen while this class is still whole: in a base destructor m_Dispatcher and the
    // Dispatcher override would already be gone.
    ~MetaBalanceProviderBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<MetaIntegration::IStarsBalance> balance,
              std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher);

    std::uint32_t GetValue() override;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<MetaIntegration::IStarsBalance> m_Balance;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

}  // namespace GameView
