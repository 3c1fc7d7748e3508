#pragma once

#include <memory>
#include <string>

#include "core/best/BestJobInfo.h"
#include "core/guards/IGuard.h"
#include "core/items/Inventory.h"

namespace GameCore {

// Open once an item of the section's category is held at a level above 0 (a course in progress
// does not count); a guard tagged "Job" opens with the first job of this life.
class InventoryGuard final : public IGuard {
public:
    InventoryGuard(std::string tag, std::shared_ptr<const BestJobInfo> jobInfo,
                   std::shared_ptr<const Inventory> inventory, std::string section);

    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override;

private:
    std::string m_Tag;
    std::shared_ptr<const BestJobInfo> m_JobInfo;
    std::shared_ptr<const Inventory> m_Inventory;
    std::string m_Section;
};

}  // namespace GameCore
