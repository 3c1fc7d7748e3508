/*
 * Moves welfare between the live objects and a WelfareState record. Loading and restarting both
 * end in Apply, which overwrites the shared objects in place, so their other holders see the new
 * values at once.
 */
#include "core/welfare/WelfareSaveHandler.h"

#include "core/welfare/InitialGameState.h"
#include "core/welfare/LifeEnergy.h"
#include "core/welfare/WelfareState.h"
#include "values/Assert.h"

namespace GameCore {

WelfareSaveHandler::WelfareSaveHandler(std::shared_ptr<LifeTime> lifeTime, std::shared_ptr<Welfare> health,
                                       std::shared_ptr<Welfare> happiness,
                                       std::shared_ptr<const SettingsReader> settings)
    : m_LifeTime(std::move(lifeTime)),
      m_Health(std::move(health)),
      m_Happiness(std::move(happiness)),
      m_Settings(std::move(settings)) {
    DebugUtils::Assert::IsNotNull(m_LifeTime);
    DebugUtils::Assert::IsNotNull(m_Health);
    DebugUtils::Assert::IsNotNull(m_Happiness);
    DebugUtils::Assert::IsNotNull(m_Settings);
}

void WelfareSaveHandler::SetState(const std::optional<WelfareState>& state) {
    // Without a saved record a new life begins.
    Apply(state ? *state : GetInitialState());
}

void WelfareSaveHandler::Restart(const SaveSystem::RestartSettings& settings) {
    // A bankruptcy restart keeps age, energy, health and happiness as they are; other restarts
    // begin a new life.
    if (!settings.Bankrupt) {
        Apply(GetInitialState());
    }
}

WelfareState WelfareSaveHandler::GetState() const {
    return WelfareState{m_Health->Value(), m_Happiness->Value(), m_LifeTime->Age(),
                        m_LifeTime->GetLifeEnergy()};
}

WelfareState WelfareSaveHandler::GetInitialState() const {
    const InitialGameState initial = m_Settings->GetInitialGameState();
    // Health and happiness start full at 100; with the default settings the age is 17 and the
    // energy 996.
    return WelfareState{Welfare::MaxValue, Welfare::MaxValue, initial.StartAge, initial.GetLifeEnergy()};
}

void WelfareSaveHandler::Apply(const WelfareState& state) {
    m_LifeTime->Set(state.Age, state.LifeEnergy);
    // Set clamps what it is given, so a stored 130 becomes 100; the age above is taken unchecked.
    m_Health->Set(state.Health);
    m_Happiness->Set(state.Happiness);
}

}  // namespace GameCore
