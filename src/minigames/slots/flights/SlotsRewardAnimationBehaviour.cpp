/*
 * Plays the one-item flight of a ticket or a star to its target and reports its completion; the
 * intensity and the step callback are not used.
 */
#include "minigames/slots/flights/SlotsRewardAnimationBehaviour.h"

namespace SlotsView {

void SlotsRewardAnimationBehaviour::Play(engine::RectTransform& target, float, std::function<void(bool)>) {
    // The start point stands on the source's centre.
    m_Animation->SetStartPos(*m_StartPoint);
    // Set before the flight starts, so that no completion can be missed.
    m_Animation->SetCompletionHandler(
        [this](bool isFullyCompleted) { OnAnimationCompleted(isFullyCompleted); });
    if (m_AnimationType == AnimationType::Stars) {
        m_Animation->SetStarTarget(target);
        m_Animation->StarGiveAnimation();
    } else {
        m_Animation->SetTicketTarget(target);
        m_Animation->TicketGiveAnimation();
    }
}

}  // namespace SlotsView
