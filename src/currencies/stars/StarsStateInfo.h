#pragma once

#include <memory>
#include <string_view>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/IExperience.h"
#include "currencies/stars/IStarsStateInfo.h"
#include "currencies/stars/StarsItemsInfo.h"
#include "di/Deps.h"
#include "di/Required.h"

namespace MetaIntegration {

// Whether a job's star can be collected: once the job lies below the best job of this life, or,
// while it is the best job, once the months the next job asks for in it are earned (the last job
// at once). Items outside the job catalogue are never collected here.
class StarsStateInfo final : public Meta::IStarsStateInfo {
public:
    using Inject =
        di::Deps<StarsItemsInfo, CoreItems::JobLibrary, GameCore::BestJobInfo, GameCore::IExperience>;

    StarsStateInfo(di::Required<const StarsItemsInfo> info, di::Required<const CoreItems::JobLibrary> library,
                   di::Required<const GameCore::BestJobInfo> bestJob,
                   di::Required<const GameCore::IExperience> experience);

    Meta::ItemStarState GetState(std::string_view itemName) const override;
    bool IsJobRequirementsFullFilled(std::string_view itemName) const;

private:
    std::shared_ptr<const StarsItemsInfo> m_Info;
    std::shared_ptr<const CoreItems::JobLibrary> m_Library;
    std::shared_ptr<const GameCore::BestJobInfo> m_BestJob;
    std::shared_ptr<const GameCore::IExperience> m_Experience;
};

}  // namespace MetaIntegration
