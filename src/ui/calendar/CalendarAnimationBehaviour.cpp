/*
 * Writes the years left on the calendar's two texts and restarts the flip when the reporter
 * announces a new year. Each dependency is optional: without a life time the texts stay as they
 * are, and without a reporter nothing is subscribed.
 */
#include "ui/calendar/CalendarAnimationBehaviour.h"

#include <string>
#include <utility>

namespace CalendarAnimation {

void CalendarAnimationBehaviour::Init(di::Optional<GameCore::LifeTime> lifeTime,
                                      di::Optional<GameCore::CalendarReporter> reporter,
                                      di::Optional<GameView::IBoosterManager> boosterManager) {
    m_InfoProvider = std::move(lifeTime);
    m_Reporter = std::move(reporter);
    m_BoosterManager = std::move(boosterManager);
}

void CalendarAnimationBehaviour::Awake() {
    if (m_Reporter) {
        // Kept while disabled too, so a hidden calendar still turns its year.
        m_Subscription = m_Reporter->BeginingOfYearEvent().Subscribe([this] { PlayAnimation(); });
    }
}

void CalendarAnimationBehaviour::OnDestroy() {
    m_Subscription.Reset();
}

void CalendarAnimationBehaviour::PlayAnimation() {
    // Comes before the immortal check, so the numbers change even when the flip is skipped.
    SetTexts();
    const bool immortal = m_BoosterManager && m_BoosterManager->IsActive(ImmortalBooster);
    if (!immortal && m_Animator) {
        m_Animator->Play(m_ActiveStateHash, 0, 0.0f);
    }
}

void CalendarAnimationBehaviour::SetTexts() {
    if (!m_InfoProvider) {
        return;
    }
    const std::uint32_t years = GameCore::LifeEnergy::ToYears(m_InfoProvider->GetLifeEnergy());
    if (m_CalendarText) {
        m_CalendarText->SetText(std::to_string(years));
    }
    // The paper is the sheet being torn off, so it shows one year more: 10 below, 11 on the paper.
    if (m_PaperText) {
        m_PaperText->SetText(std::to_string(years + 1));
    }
}

}  // namespace CalendarAnimation
