/*
 * Answers the same quiet limit for each kind of warning, and binds that answer as a single
 * instance beside the panel templates.
 */
#include "ui/alerts/AlertLevel.h"

#include "ui/alerts/AlertTemplates.h"

namespace GameView {

std::uint32_t AlertLevelInstaller::AlertLevel::GetMaxSafeLevel(AlertType) const {
    return WillShowAlerts() ? 0u : Silent;
}

void AlertLevelInstaller::InstallBindings(di::Container& container) {
    container.Bind<IAlertLevel>().To<AlertLevel>().AsSingle();
    ProjectUtils::BindTemplates<AlertTemplates>(container);
}

}  // namespace GameView
