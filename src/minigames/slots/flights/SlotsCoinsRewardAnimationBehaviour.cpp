/*
 * Plays the coin burst at the start point and reports the last step once the particles have
 * stopped.
 */
#include "minigames/slots/flights/SlotsCoinsRewardAnimationBehaviour.h"

#include "engine/GameObject.h"

namespace SlotsView {

void SlotsCoinsRewardAnimationBehaviour::Play(engine::RectTransform&, float, std::function<void(bool)>) {
    // The start point stands on the source's centre.
    m_ParticleSystem->GetRectTransform().SetWorldPosition(m_StartPoint->GetWorldPosition());
    m_ParticleSystem->Play();
    // Started after Play, so the wait does not find a burst that has yet to begin.
    StartRoutine(WaitForParticles());
}

engine::Routine SlotsCoinsRewardAnimationBehaviour::WaitForParticles() {
    while (m_ParticleSystem->IsPlaying()) {
        co_yield engine::NextFrame{};
    }
    Report(true);
}

}  // namespace SlotsView
