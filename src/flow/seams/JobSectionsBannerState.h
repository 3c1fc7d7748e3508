#pragma once

#include <cstdint>
#include <memory>

#include "ads/banner/BannerPolicy.h"
#include "di/Deps.h"
#include "tutorial/sections/JobSections.h"

namespace ProjectUtils {

// The banner's job condition reads the section the job sections opened.
class JobSectionsBannerState final : public Ads::IJobSectionsState {
public:
    using Inject = di::Deps<JobSections::JobSectionsState>;
    explicit JobSectionsBannerState(std::shared_ptr<const JobSections::JobSectionsState> state)
        : m_State(std::move(state)) {}

    std::uint32_t UnlockedSection() const override { return m_State->UnlockedSection(); }

private:
    std::shared_ptr<const JobSections::JobSectionsState> m_State;
};

}  // namespace ProjectUtils
