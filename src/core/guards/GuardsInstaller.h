#pragma once

#include <memory>
#include <vector>

#include "core/guards/Guard.h"
#include "di/Container.h"

namespace GameCore {

// The guard registry, filled once when first needed with every bound IGuard in binding order,
// and one JobGuard per bound JobGuardInfo. Features add their own guards as IGuard bindings and
// their job-unlocked tags as JobGuardInfo bindings. The two statements are also offered apart,
// so the application's utilities installer can place each where its order puts it.
class GuardsInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    static void BindGuard(di::Container& container);
    static void BindJobGuards(di::Container& container);

    // Needs BestJobInfo and the main Inventory; the business manager is optional.
    static std::vector<std::shared_ptr<JobGuard>> CreateJobGuards(di::Container& container);
};

}  // namespace GameCore
