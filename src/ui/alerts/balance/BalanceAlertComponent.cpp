/*
 * Chooses between the two balance dialogs, resets the rising mark on a new session and registers
 * the warning with the container.
 */
#include "ui/alerts/balance/BalanceAlertComponent.h"

#include "core/loop/GameLoop.h"

namespace GameView {

std::string_view BalanceAlertComponent::DialogFor(std::uint32_t level) const {
    return level == 1 ? DialogName : StrongDialogName;
}

void BalanceAlertComponent::OnResumeSession(ProjectUtils::SessionStatus status) {
    if (ProjectUtils::IsNewSession(status)) {
        ResetCurrentLevel();
    }
}

void BalanceAlertPerformerInstaller::InstallBindings(di::Container& container) {
    // The single instance is bound here and the interfaces below resolve to it, so a load or a new
    // session resets the same mark that NextDay() compares with.
    container.Bind<BalanceAlertComponent>().AsSingle();
    container.Bind<GameCore::GameLoop::IComponent>().To<BalanceAlertComponent>().FromResolve();
    container.Bind<SaveSystem::ISaveHandler>().To<BalanceAlertComponent>().FromResolve();
    container.Bind<ProjectUtils::ISessionHandler>().To<BalanceAlertComponent>().FromResolve();
}

}  // namespace GameView
