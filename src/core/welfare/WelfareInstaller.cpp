/*
 * Wires the welfare objects together. The table becomes SettingsReader, whose periods feed three
 * decays; these and other bound influences are gathered into WelfareDynamic. The decays and the
 * save handler work on one LifeTime and one WelfareGroup, so a loaded state shows in the next
 * monthly change.
 */
#include "core/welfare/WelfareInstaller.h"

#include "core/catalogue/BalanceConfigurator.h"
#include "core/catalogue/BalanceLoader.h"
#include "core/welfare/IWelfareBooster.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareDecay.h"
#include "core/welfare/WelfareGroup.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

void WelfareInstaller::InstallBindings(di::Container& container) {
    container.Bind<SettingsReader>().FromMethod(&CreateSettingsReader).AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().FromMethod(&CreateWelfareSaveHandler).AsSingle();
    // Must stay single: with separate copies, the save handler would restore an age and energy
    // that the decays never see.
    container.Bind<LifeTime>().AsSingle();
    container.Bind<WelfareGroup>().AsSingle();
    container.Bind<WelfareDynamic>().FromMethod(&CreateWelfareDynamic).AsSingle();
    // Three bindings of one interface, which CreateWelfareDynamic collects with ResolveAll. A new
    // kind of monthly influence is added by another such binding, without touching WelfareDynamic.
    container.Bind<IWelfareDynamic>().FromMethod(&CreateLifeMonthlyDecay).AsCached();
    container.Bind<IWelfareDynamic>().FromMethod(&CreateHealthMonthlyDecay).AsCached();
    container.Bind<IWelfareDynamic>().FromMethod(&CreateHappinessMonthlyDecay).AsCached();
}

std::shared_ptr<SettingsReader> WelfareInstaller::CreateSettingsReader(di::Container& context) {
    return SettingsReader::FromTable(*context.Resolve<ProjectUtils::BalanceLoader>()->LoadCSV(
        ProjectUtils::BalanceConfigurator::WelfareDecay));
}

std::shared_ptr<WelfareSaveHandler> WelfareInstaller::CreateWelfareSaveHandler(di::Container& context) {
    // The handler gets the two Welfare objects themselves, not the group, so it writes to the same
    // values the decays read.
    const auto welfare = context.Resolve<WelfareGroup>();
    return std::make_shared<WelfareSaveHandler>(context.Resolve<LifeTime>(), welfare->Health(),
                                                welfare->Happiness(), context.Resolve<SettingsReader>());
}

std::shared_ptr<WelfareDynamic> WelfareInstaller::CreateWelfareDynamic(di::Container& context) {
    // Takes the influences and boosters bound by the time it runs; one bound afterwards isn't in
    // the lists it passes on.
    return std::make_shared<WelfareDynamic>(context.ResolveAll<IWelfareDynamic>(),
                                            context.ResolveAll<IWelfareBooster>(), CriticalValue);
}

// Life energy falls faster as health fails; health as happiness fails, and happiness as health
// fails.
std::shared_ptr<IWelfareDynamic> WelfareInstaller::CreateLifeMonthlyDecay(di::Container& context) {
    // The age picks the period and health sets the loss within it: at health 80 or more the
    // minimum is lost, at 0 the maximum.
    return std::make_shared<WelfareDecay>(
        WelfareType::LifeTime, context.Resolve<LifeTime>(), context.Resolve<WelfareGroup>()->Health(),
        context.Resolve<SettingsReader>()->GetLifePerMonthDecay(), CriticalValue);
}

std::shared_ptr<IWelfareDynamic> WelfareInstaller::CreateHealthMonthlyDecay(di::Container& context) {
    // Happiness is the companion here. At 60 the share is (0.8 - 0.6) / 0.8 = 0.25, so limits of 1
    // and 5 give a loss of 2.
    return std::make_shared<WelfareDecay>(
        WelfareType::Health, context.Resolve<LifeTime>(), context.Resolve<WelfareGroup>()->Happiness(),
        context.Resolve<SettingsReader>()->GetHealthPerMonthDecayPeriods(), CriticalValue);
}

std::shared_ptr<IWelfareDynamic> WelfareInstaller::CreateHappinessMonthlyDecay(di::Container& context) {
    // Health is the companion, which closes a loop with the health decay: a low value of either
    // speeds up the loss of the other.
    return std::make_shared<WelfareDecay>(
        WelfareType::Happiness, context.Resolve<LifeTime>(), context.Resolve<WelfareGroup>()->Health(),
        context.Resolve<SettingsReader>()->GetHappinessPerMonthDecay(), CriticalValue);
}

}  // namespace GameCore
