#pragma once

#include <memory>
#include <string>

#include "core/best/BestJobInfo.h"
#include "core/guards/IGuard.h"
#include "core/guards/JobGuardInfo.h"
#include "core/items/Inventory.h"
#include "core/payments/IBusinessManager.h"

namespace GameCore {

// Open once this life's best job is the info's job or a later one; else a tag naming an item
// category opens while an item of it is held, and "Business" opens with the first business.
class JobGuard final : public IGuard {
public:
    JobGuard(JobGuardInfo guardInfo, std::shared_ptr<const BestJobInfo> jobInfo,
             std::shared_ptr<const Inventory> inventory,
             std::shared_ptr<const PaymentsSystem::IBusinessManager> businessManager);

    const std::string& Tag() const override { return m_GuardInfo.Tag; }
    bool IsAvailable() const override;
    const JobGuardInfo& GetGuardInfo() const { return m_GuardInfo; }

private:
    JobGuardInfo m_GuardInfo;
    std::shared_ptr<const BestJobInfo> m_JobInfo;
    std::shared_ptr<const Inventory> m_Inventory;
    std::shared_ptr<const PaymentsSystem::IBusinessManager> m_BusinessManager;
};

}  // namespace GameCore
