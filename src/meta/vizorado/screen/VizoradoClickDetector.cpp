/*
 * Turns presses into paid taps. A press pays at once and starts a routine that waits, then pays
 * again at a fixed period, until the finger lifts or the energy reports empty. Each paid tap goes
 * through HandleIncome, which spends energy, adds money, posts an update and then raises the click
 * event.
 */
#include "meta/vizorado/screen/VizoradoClickDetector.h"

#include <utility>

namespace VizoradoView {

void VizoradoClickDetector::Init(di::Optional<ProjectUtils::UpdateDispatcher> dispatcher,
                                 di::Optional<Vizorado::VizoradoEnergy> energy,
                                 di::Optional<Vizorado::VizoradoBalanceIncreaser> increaser,
                                 di::Optional<Vizorado::VizoradoValues> values) {
    m_Dispatcher = std::move(dispatcher);
    m_Energy = std::move(energy);
    m_Increaser = std::move(increaser);
    m_Values = std::move(values);
    if (m_Energy) {
        // This event is what ends a hold on an empty machine, as the routine itself never checks
        // the energy.
        m_Empty = m_Energy->EmptyEvent.Subscribe([this] { StopHold(); });
    }
}

void VizoradoClickDetector::OnPointerDown(const engine::widgets::PointerEventData&) {
    if (!HasEnergy()) {
        return;
    }
    HandleIncome();
    AnimationEvent.Invoke();
    // The last unit may have gone with this tap: then there is nothing to hold.
    if (HasEnergy()) {
        // A second press without a release replaces the running routine instead of adding one
        // beside it.
        StopHold();
        m_Hold = StartRoutine(HoldRoutine(this));
    }
}

void VizoradoClickDetector::OnPointerUp(const engine::widgets::PointerEventData&) {
    StopHold();
}

void VizoradoClickDetector::SingleTap() {
    if (HasEnergy()) {
        HandleIncome();
        AnimationEvent.Invoke();
    }
}

float VizoradoClickDetector::GetUpdatePeriod() const {
    const int rate = m_Values ? m_Values->GetAutoClicksCountPerSecond() : 0;
    // A rate of 3 gives about 0.333 s; a rate of 0 or below gives 0, which HoldRoutine takes as no
    // auto-taps.
    return rate > 0 ? 1.0f / static_cast<float>(rate) : 0.0f;
}

engine::Routine VizoradoClickDetector::HoldRoutine(VizoradoClickDetector* self) {
    co_yield engine::WaitForSeconds{HoldDelay};
    const float period = self->GetUpdatePeriod();
    if (period <= 0.0f) {
        co_return;
    }
    for (;;) {
        co_yield engine::WaitForSeconds{period};
        self->HandleIncome();
        self->AnimationEvent.Invoke();
    }
}

void VizoradoClickDetector::HandleIncome() {
    if (m_Energy) {
        m_Energy->Reduce();
    }
    if (m_Increaser) {
        // The energy is not checked again after the reduction, so the last unit still pays.
        m_Increaser->AddMoney();
    }
    if (m_Dispatcher) {
        m_Dispatcher->Post();
    }
    ClickEvent.Invoke();
}

void VizoradoClickDetector::StopHold() {
    if (m_Hold.IsRunning()) {
        StopRoutine(m_Hold);
    }
    m_Hold = {};
}

}  // namespace VizoradoView
