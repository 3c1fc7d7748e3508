/*
 * Gives the monthly alert a fresh level at each reading, and resets the level it remembers on a
 * load, a restart or a new session.
 */
#include "ui/alerts/lifetime/LifeTimeAlertComponent.h"

#include "core/loop/GameLoop.h"

namespace GameView {

std::uint32_t LifeTimeAlertComponent::ReadLevel() {
    // The result is not used: queuing depends on the highest level queued so far, not on the
    // previous reading.
    m_Alert->Update();
    return m_Alert->CurrentLevel();
}

void LifeTimeAlertComponent::Load(const SaveSystem::IReadValueContainer&) {
    m_Alert->Update();
    ResetCurrentLevel();
}

void LifeTimeAlertComponent::Restart(const SaveSystem::RestartSettings&) {
    m_Alert->Update();
    ResetCurrentLevel();
}

void LifeTimeAlertComponent::OnResumeSession(ProjectUtils::SessionStatus status) {
    // A merely resumed session keeps the remembered level, so the same warning is not repeated.
    if (ProjectUtils::IsNewSession(status)) {
        ResetCurrentLevel();
    }
}

void LifeTimeAlertPerformerInstaller::InstallBindings(di::Container& container) {
    // The three bindings below resolve to this one instance and so share its remembered level.
    container.Bind<LifeTimeAlertComponent>().AsSingle();
    container.Bind<GameCore::GameLoop::IComponent>().To<LifeTimeAlertComponent>().FromResolve();
    container.Bind<SaveSystem::ISaveHandler>().To<LifeTimeAlertComponent>().FromResolve();
    container.Bind<ProjectUtils::ISessionHandler>().To<LifeTimeAlertComponent>().FromResolve();
}

}  // namespace GameView
