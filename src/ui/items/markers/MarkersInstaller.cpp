/*
 * Builds the one markers set that the screens ask and binds it with what it depends on.
 * CreateMarkersSet collects the sources in an aggregate, wraps some of them in guard, cooldown or
 * lesson decorators, and puts the blocker around the whole. A question therefore travels inwards:
 * blocker, aggregate, decorators, source. The requirement markers and the cash cleaner share one
 * NextJobInfo, so clearing its cache reaches the badges.
 */
#include "ui/items/markers/MarkersInstaller.h"

#include <string>
#include <utility>

#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownInfo.h"
#include "core/guards/Guard.h"
#include "core/items/IExperience.h"
#include "core/items/ItemsCategory.h"
#include "core/payments/IBusinessManager.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/queries/NextJobDetector.h"
#include "core/requirements/Library.h"
#include "frame/objects/TemplateSource.h"
#include "ui/items/markers/AggregateMarkersSet.h"
#include "ui/items/markers/BankMarkersSet.h"
#include "ui/items/markers/BusinessMarkersSet.h"
#include "ui/items/markers/CooldownMarkersSetDecorator.h"
#include "ui/items/markers/GoalsMarkersSetAdaptor.h"
#include "ui/items/markers/GuardMarkersSetDecorator.h"
#include "ui/items/markers/LightRequirementsJobMarkersSet.h"
#include "ui/items/markers/MarkersBlocker.h"
#include "ui/items/markers/MarkersHardModeBlockerDecorator.h"
#include "ui/items/markers/MetaMarkersSet.h"
#include "ui/items/markers/RequirementMarkersSet.h"
#include "ui/items/markers/TutorialMarkersSetDecorator.h"
#include "ui/items/markers/WishesMarkersSetAdaptor.h"
#include "ui/items/markers/views/MarkerTemplates.h"
#include "values/Assert.h"

namespace Markers {

using ItemsDefinition::ItemsCategory;

// Built on the first call and kept, so callers may hold on to the reference.
const Names& MarkersInstaller::RequirementGuardedNames() {
    static const Names names(ItemsCategory::GetAllCategories().begin(),
                             ItemsCategory::GetAllCategories().end());
    return names;
}

MarkersInstaller::NextJobInfoCashCleaner::NextJobInfoCashCleaner(std::shared_ptr<NextJobInfo> target)
    : m_Target(std::move(target)) {
    DebugUtils::Assert::IsNotNull(m_Target);
}

// Without this call the condition built from the earlier table goes on answering, even after the
// library holds new jobs.
void MarkersInstaller::NextJobInfoCashCleaner::OnBalanceChanged() {
    if (m_Target != nullptr) {
        m_Target->ClearCash();
    }
}

std::shared_ptr<IMarkersSet> MarkersInstaller::CreateMarkersSet(di::Container& context) {
    const auto guard = context.Resolve<GameCore::Guard>();
    const auto nextJob = context.Resolve<NextJobInfo>();

    // Sources are asked in the order they are added, and the first yes ends the search.
    auto aggregate = std::make_shared<AggregateMarkersSet>();
    // The filter holds only the job tab's name. Single jobs and sections pass it untouched, so
    // Job1.1 can be lit while Job still waits for its guard.
    aggregate->Add(std::make_shared<GuardMarkersSetDecorator>(
        guard,
        std::make_shared<LightRequirementsJobMarkersSet>(context.Resolve<GameCore::NextJobDetector>(),
                                                         context.Resolve<GameCore::IExperience>(),
                                                         context.Resolve<CoreItems::JobLibrary>()),
        Names{std::string(ItemsCategory::Job)}));
    auto requirements = std::make_shared<RequirementMarkersSet>(
        nextJob, context.Resolve<CoreItems::JobLibrary>(), context.Resolve<CoreItems::InventoryLibrary>(),
        context.Resolve<CoreItems::EducationLibrary>(), context.Resolve<ItemsRequirements::Library>(),
        context.Resolve<GameCore::ItemsStateResolver>(), false);
    // The cooldown sits inside the guard and darkens items and tabs alike, while the guard holds
    // back the category names only: Food2 may be lit with Food off.
    aggregate->Add(std::make_shared<GuardMarkersSetDecorator>(
        guard,
        std::make_shared<CooldownMarkersSetDecorator>(std::move(requirements),
                                                      context.Resolve<ItemsCooldown::CooldownInfo>(),
                                                      context.Resolve<ItemsCooldown::Cooldown>()),
        RequirementGuardedNames()));
    // TryResolve lets the container lack this source; the set is added either way.
    aggregate->Add(std::make_shared<MetaMarkersSet>(std::string(GameView::IMetaMarkersInfo::MarkerName),
                                                    context.TryResolve<GameView::IMetaMarkersInfo>()));
    // The goals' markers, each lit only while the guard of its name is open; then the pets' before
    // the bank's; the wishes come after the businesses'.
    for (auto& goals : context.ResolveAll<GameView::IGoalsMarkersInfo>()) {
        // Read before goals is moved into the adaptor. Within the call below the order of
        // evaluation is not fixed, so reading the name there could go through a moved-from
        // pointer.
        Names names{goals->MarkerName()};
        aggregate->Add(std::make_shared<GuardMarkersSetDecorator>(
            guard, std::make_shared<GoalsMarkersSetAdaptor>(std::move(goals)), std::move(names)));
    }
    aggregate->Add(
        std::make_shared<PetsMarkersSet>("Pets", context.TryResolve<GameView::IPetsMarkersInfo>()));
    aggregate->Add(
        std::make_shared<BankMarkersSet>("Bank", context.TryResolve<GameView::IBankMarkersInfo>()));
    // The first business's lesson lights the businesses' badge until the business is bought.
    aggregate->Add(std::make_shared<TutorialMarkersSetDecorator>(
        std::string(ItemsCategory::Business),
        std::make_shared<BusinessMarkersSet>(context.TryResolve<PaymentsSystem::IBusinessManager>(),
                                             std::string(ItemsCategory::Business)),
        context.TryResolve<Tutorial::ITutorialProgress>(), std::string(BusinessLessonStart),
        std::string(BusinessLessonEnd)));
    aggregate->Add(
        std::make_shared<WishesMarkersSetAdaptor>(context.TryResolve<GameView::IWishMarkersInfo>()));
    // Outermost, so one switch turns off every source at once. Whatever it is to cover must be in
    // the aggregate by now, since the pointer is handed over here.
    return std::make_shared<MarkersHardModeBlockerDecorator>(context.Resolve<MarkersBlocker>(),
                                                             std::move(aggregate));
}

void MarkersInstaller::InstallBindings(di::Container& container) {
    container.Bind<NextJobInfo>().AsSingle();
    container.Bind<MarkersBlocker>().AsSingle();
    container.Bind<IMarkersSet>().FromMethod(&CreateMarkersSet).AsSingle();
    // Bound under the handler interface, so whoever resolves the IJobBalanceHandler bindings and
    // tells them of a new table also clears the condition that the markers read.
    container.Bind<CoreItems::IJobBalanceHandler>().To<NextJobInfoCashCleaner>().AsSingle();
    ProjectUtils::BindTemplates<MarkerBadgeTemplates>(container);
}

}  // namespace Markers
