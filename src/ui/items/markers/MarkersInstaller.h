#pragma once

#include <memory>
#include <string_view>

#include "core/catalogue/jobs/IJobBalanceHandler.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "ui/items/markers/IMarkersSet.h"
#include "ui/items/markers/NextJobInfo.h"

namespace Markers {

// The one markers set of the screen and the next-job facts behind it.
class MarkersInstaller final : public di::IInstaller {
public:
    // The category tabs the requirement badges may light, each behind its guard.
    static const Names& RequirementGuardedNames();
    // The businesses' badge is lit while the first business is taught.
    static constexpr std::string_view BusinessLessonStart = "BusinessIntro";
    static constexpr std::string_view BusinessLessonEnd = "BusinessActivate";

    // Drops the next job's cached condition when another job table variant is loaded.
    class NextJobInfoCashCleaner final : public CoreItems::IJobBalanceHandler {
    public:
        using Inject = di::Deps<NextJobInfo>;
        explicit NextJobInfoCashCleaner(std::shared_ptr<NextJobInfo> target);
        void OnBalanceChanged() override;

    private:
        std::shared_ptr<NextJobInfo> m_Target;
    };

    void InstallBindings(di::Container& container) override;
    static std::shared_ptr<IMarkersSet> CreateMarkersSet(di::Container& context);
};

}  // namespace Markers
