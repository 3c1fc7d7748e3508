/*
 * Pauses a tickets counter's observer when a slots grant arrives and resumes it when a slots
 * ticket finishes or the component is disabled. Init and OnEnable lead to Join, Init and OnDisable
 * to Leave, and m_Joined makes a repeated call do nothing.
 */
#include "rewards/animation/RewardAnimationTicketsUpdateBlockBehaviour.h"

namespace RewardSystem {

void RewardAnimationTicketsUpdateBlockBehaviour::Init(std::shared_ptr<AnimationLauncher> launcher,
                                                      std::shared_ptr<Tickets::TicketsDispatcher> tickets) {
    // Unsubscribes from the old pair before its pointers are replaced.
    Leave();
    m_AnimationLauncher = std::move(launcher);
    m_TicketsDispatcher = std::move(tickets);
    if (IsActiveAndEnabled()) {
        Join();
    }
}

void RewardAnimationTicketsUpdateBlockBehaviour::OnDisable() {
    Leave();
    // A flight cut short by hiding the screen never lands: the counter must not stay held.
    Resume();
}

void RewardAnimationTicketsUpdateBlockBehaviour::Join() {
    if (m_Joined || !m_AnimationLauncher || !m_TicketsDispatcher) {
        return;
    }
    m_AnimationLauncher->AddHandler(this);
    m_TicketsDispatcher->AddObserver(static_cast<Tickets::ITicketsObserver*>(this));
    m_Joined = true;
}

void RewardAnimationTicketsUpdateBlockBehaviour::Leave() {
    if (!m_Joined) {
        return;
    }
    m_AnimationLauncher->RemoveHandler(this);
    m_TicketsDispatcher->RemoveObserver(this);
    m_Joined = false;
}

void RewardAnimationTicketsUpdateBlockBehaviour::OnActivateTickets(std::string_view action, std::uint32_t) {
    // Two wins before a landing pause the observer once, which matches the single resume.
    if (m_IsPaused || m_Observer == nullptr || action != SlotsAction) {
        return;
    }
    m_Observer->PauseUpdates();
    m_IsPaused = true;
}

void RewardAnimationTicketsUpdateBlockBehaviour::OnItemAnimationFinished(AnimationName animation) {
    // An ordinary tickets flight doesn't end the hold, since only a slots grant begins one.
    if (animation == AnimationName::SlotsTickets) {
        Resume();
    }
}

void RewardAnimationTicketsUpdateBlockBehaviour::Resume() {
    if (!m_IsPaused) {
        return;
    }
    // Later tickets of the same flight find the flag cleared and do nothing.
    m_IsPaused = false;
    if (m_Observer != nullptr) {
        m_Observer->ResumeUpdates();
    }
}

}  // namespace RewardSystem
