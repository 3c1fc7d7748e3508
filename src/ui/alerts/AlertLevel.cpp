#include "ui/alerts/AlertLevel.h"

namespace GameView {

std::uint32_t AlertLevelInstaller::AlertLevel::GetMaxSafeLevel(AlertType) const {
    return WillShowAlerts() ? 0u : Silent;
}

void AlertLevelInstaller::InstallBindings(di::Container& container) {
    container.Bind<IAlertLevel>().To<AlertLevel>().AsSingle();
}

}  // namespace GameView
