/*
 * Declares a component that joins two event sources: ticket grants pause a counter's observer, and
 * flight landings resume it. Init supplies both sources, the code that builds the counter sets
 * m_Observer, and the component listens only while enabled.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "currencies/tickets/ITicketsObserver.h"
#include "currencies/tickets/TicketsDispatcher.h"
#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/animation/IAnimationHandler.h"
#include "util/views/ObserverBehaviour.h"

namespace RewardSystem {

// Holds a tickets counter at its number from a slot machine's ticket win until its first ticket
// lands. Spending is not held.
class RewardAnimationTicketsUpdateBlockBehaviour final
    : public engine::Behaviour,
      public Tickets::ITicketsObserver,
      public IAnimationHandler,
      public ProjectUtils::Injectable<RewardAnimationTicketsUpdateBlockBehaviour> {
public:
    // Compared exactly, so "slots" in lower case would not hold the counter.
    static constexpr std::string_view SlotsAction = "Slots";

    using Inject = di::Deps<AnimationLauncher, Tickets::TicketsDispatcher>;
    // Can be called again with other objects. If either pointer is null, the component stays
    // unsubscribed.
    void Init(std::shared_ptr<AnimationLauncher> launcher,
              std::shared_ptr<Tickets::TicketsDispatcher> tickets);

    // Borrowed; while it is null, grants hold nothing.
    ProjectUtils::ObserverBehaviour* m_Observer = nullptr;

    void OnActivateTickets(std::string_view action, std::uint32_t value) override;
    void OnSpendTickets(Ads::RewardedVideoLocation, std::uint32_t) override {}
    void OnItemAnimationFinished(AnimationName animation) override;
    bool IsPaused() const { return m_IsPaused; }

protected:
    void OnEnable() override { Join(); }
    void OnDisable() override;

private:
    void Join();
    void Leave();
    void Resume();

    // Shared ownership keeps both sources alive until Leave has unsubscribed.
    std::shared_ptr<AnimationLauncher> m_AnimationLauncher;
    std::shared_ptr<Tickets::TicketsDispatcher> m_TicketsDispatcher;
    bool m_IsPaused = false;
    // True while registered with both sources, never with just one.
    bool m_Joined = false;
};

}  // namespace RewardSystem
