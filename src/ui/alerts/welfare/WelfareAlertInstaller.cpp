/*
 * Binds two cached alert groups built from the container's welfare objects. They differ only in
 * the bounds for health and happiness, and the injection target decides which of them is handed
 * out.
 */
#include "ui/alerts/welfare/WelfareAlertInstaller.h"

#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareDynamic.h"
#include "core/welfare/WelfareGroup.h"
#include "frame/objects/TemplateSource.h"
#include "ui/alerts/welfare/LifeTimeWelfareAlert.h"
#include "ui/alerts/welfare/WelfareAlert.h"
#include "ui/alerts/welfare/WelfareAlertAnimationBehaviour.h"
#include "ui/alerts/welfare/WelfareAlertDialogTemplate.h"

namespace GameView {

std::shared_ptr<WelfareAlertGroup> WelfareAlertInstaller::CreateGroup(di::Container& context,
                                                                      std::span<const double> thresholds) {
    const auto welfare = context.Resolve<GameCore::WelfareGroup>();
    // The thresholds argument reaches health and happiness only; the life-time alert gets the same
    // bounds in both groups.
    return std::make_shared<WelfareAlertGroup>(
        std::make_shared<WelfareAlert>(welfare->Health(), thresholds),
        std::make_shared<WelfareAlert>(welfare->Happiness(), thresholds),
        std::make_shared<LifeTimeWelfareAlert>(context.Resolve<GameCore::WelfareDynamic>(),
                                               LifeTimeThresholds));
}

void WelfareAlertInstaller::InstallBindings(di::Container& container) {
    container.Bind<WelfareAlertGroup>()
        .FromMethod([](di::Container& context) { return CreateGroup(context, DialogThresholds); })
        .AsCached();
    // This binding has a condition, so other consumers get the one above. Health at 70 is level 0
    // there, where the first bound is 50, but level 1 here, where it is 80.
    container.Bind<WelfareAlertGroup>()
        .FromMethod([](di::Container& context) { return CreateGroup(context, IndicatorThresholds); })
        .AsCached()
        .WhenInjectedInto<WelfareAlertAnimationBehaviour>();
    // The character's weak-health gestures follow the dialog's group.
    container.Bind<CharacterView::IWelfareAlertLevel>().To<WelfareAlertGroup>().FromResolve();
    ProjectUtils::BindTemplates<WelfareAlertDialogTemplate>(container);
}

}  // namespace GameView
