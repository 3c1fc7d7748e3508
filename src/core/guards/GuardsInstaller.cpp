/*
 * Binds the guard registry and the job guards that feed it. Creating the registry collects the
 * bound IGuards, which in turn runs CreateJobGuards, so infos may be bound after the install as
 * long as the registry has not been resolved yet.
 */
#include "core/best/BestJobInfo.h"
#include "core/guards/Guard.h"
#include "core/guards/GuardsInstaller.h"
#include "core/guards/IGuard.h"
#include "core/guards/JobGuard.h"
#include "core/guards/JobGuardInfo.h"
#include "core/items/Inventory.h"
#include "core/payments/IBusinessManager.h"

namespace GameCore {

void GuardsInstaller::InstallBindings(di::Container& container) {
    BindGuard(container);
    container.Bind<IGuard>().FromMethodMultiple(&CreateJobGuards).AsCached();
}

void GuardsInstaller::BindGuard(di::Container& container) {
    container.Bind<Guard>().AsSingle().OnInstantiated([](di::Container& context, Guard& guard) {
        // Set replaces by tag, so of two guards with one tag the one bound later answers.
        for (auto& entry : context.ResolveAll<IGuard>()) {
            guard.Set(std::move(entry));
        }
    });
}

std::vector<std::shared_ptr<JobGuard>> GuardsInstaller::CreateJobGuards(di::Container& container) {
    std::vector<std::shared_ptr<JobGuard>> guards;
    const auto infos = container.ResolveAll<JobGuardInfo>();
    // Returns before resolving anything else, so a container without infos needs no job info or
    // inventory.
    if (infos.empty()) {
        return guards;
    }
    const auto jobInfo = container.Resolve<BestJobInfo>();
    const auto inventory = container.Resolve<Inventory>();
    // May come back null, and the guards are made all the same.
    const auto businessManager = container.TryResolve<PaymentsSystem::IBusinessManager>();
    guards.reserve(infos.size());
    for (const auto& info : infos) {
        guards.push_back(std::make_shared<JobGuard>(*info, jobInfo, inventory, businessManager));
    }
    return guards;
}

}  // namespace GameCore
