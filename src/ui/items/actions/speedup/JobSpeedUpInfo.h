#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/catalogue/JobLibrary.h"
#include "core/experience/ExperienceReporter.h"
#include "core/experience/IExperienceReporter.h"
#include "di/Deps.h"
#include "ui/items/actions/speedup/ISpeedUpInfo.h"

namespace ItemsView {

// Months of experience in a job toward the next job of the catalogue.
class JobSpeedUpInfo final : public ISpeedUpInfo {
public:
    using Inject = di::Deps<GameCore::IExperienceReporter, CoreItems::JobLibrary>;

    JobSpeedUpInfo(std::shared_ptr<GameCore::IExperienceReporter> experience,
                   std::shared_ptr<const CoreItems::JobLibrary> library);

    // (0, 0) for an unknown job and for the last one.
    std::pair<std::uint32_t, std::uint32_t> GetRemainAndTotalPeriods(
        std::string_view itemName) const override;
    void SpeedUp(std::string_view itemName, std::uint32_t periods) override;

private:
    std::shared_ptr<GameCore::IExperienceReporter> m_Experience;
    std::shared_ptr<const CoreItems::JobLibrary> m_Library;
};

}  // namespace ItemsView
