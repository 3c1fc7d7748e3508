#pragma once

#include <memory>
#include <vector>

#include "core/guards/JobGuard.h"
#include "di/Container.h"

namespace GameCore {

// The guard registry, filled once when first needed with every bound IGuard in binding order,
// and one JobGuard per bound JobGuardInfo. Features add their own guards as IGuard bindings and
// their job-unlocked tags as JobGuardInfo bindings. The registry's statement is also offered
// alone, for screens tested without the job guards.
class GuardsInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    static void BindGuard(di::Container& container);

    // Needs BestJobInfo and the main Inventory; the business manager is optional.
    static std::vector<std::shared_ptr<JobGuard>> CreateJobGuards(di::Container& container);
};

}  // namespace GameCore
