/*
 * Drives a worker's animator from the state of one business looked up by name. UpdateState derives
 * the clip speed and chooses working or waiting, and Run starts the matching clip only when that
 * choice changes. Update then follows the ticker frame by frame, so pauses and speed changes reach
 * a clip already playing.
 */
#include "economy/layer/BusinessManagerAnimationController.h"

#include <cmath>

namespace BusinessSystem::UI {

void BusinessManagerAnimationController::Init(di::Optional<GameView::Ticker> ticker,
                                              di::Optional<BusinessManager> manager) {
    m_Ticker = std::move(ticker);
    m_Manager = std::move(manager);
}

const Business* BusinessManagerAnimationController::FindBusiness() const {
    return m_Manager && !m_Name.empty() ? m_Manager->GetBusiness(m_Name) : nullptr;
}

void BusinessManagerAnimationController::SetBusinessName(const std::string& name) {
    if (name != m_Name) {
        m_Name = name;
    }
    UpdateState();
}

void BusinessManagerAnimationController::UpdateState() {
    if (!GetGameObject().IsActiveInHierarchy()) {
        return;
    }
    const Business* business = FindBusiness();
    const std::uint32_t period = business ? business->GetIncomePeriods() : 0;
    // Spreads the clip over the whole run: a period of 3 gives 30 / 3 = 10, and zero, which also
    // stands for no business, skips the division.
    m_TimeScale = period > 0 ? ClipRate / static_cast<float>(period) : ClipRate;
    const State state = business && business->Data().CollectingIncome > 0.0 ? State::Working : State::Waiting;
    if (state != m_State) {
        m_State = state;
        Run();
    }
}

void BusinessManagerAnimationController::Run() {
    if (!Animator) {
        return;
    }
    if (m_State == State::Working) {
        const Business* business = FindBusiness();
        const std::uint32_t period = business ? business->GetIncomePeriods() : 0;
        double progress = 0.0;
        if (business && period > 0) {
            const double time = m_Ticker ? m_Ticker->Time() : 0.0;
            const double dayFraction = time - std::floor(time);
            // Joins the clip where the run already is: day 1 at time 7.25 of a 4-day period gives
            // (1 + 0.25) / 4 = 0.3125.
            progress = (business->Data().NumberOfDay + dayFraction) / period;
        }
        Animator->SetSpeed(static_cast<float>(m_TimeScale * TickerScale()));
        Animator->Play(WorkingClip, 0, static_cast<float>(progress));
    } else {
        Animator->SetSpeed(1.0f);
        Animator->Play(WaitingClip);
    }
}

void BusinessManagerAnimationController::Update(float) {
    if (!Animator) {
        return;
    }
    const bool still = (m_Ticker && m_Ticker->IsPaused()) || FindBusiness() == nullptr;
    if (Animator->IsEnabled() == still) {
        Animator->SetEnabled(!still);
    }
    if (m_State == State::Working) {
        Animator->SetSpeed(static_cast<float>(m_TimeScale * TickerScale()));
    }
}

void BusinessManagerAnimationController::OnDisable() {
    // None matches neither state UpdateState can pick, so its next call that finds the object
    // active goes through Run again.
    m_State = State::None;
}

}  // namespace BusinessSystem::UI
