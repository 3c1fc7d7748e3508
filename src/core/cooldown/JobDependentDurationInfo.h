#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/cooldown/CooldownDurationSettings.h"
#include "core/cooldown/IDurationInfo.h"

namespace ItemsCooldown {

// Grows along the career: an item takes the duration of the first job, in table order, that asks
// for its level of its category. Reads the job library at every call, so a changed job variant
// counts at once.
class JobDependentDurationInfo final : public IDurationInfo {
public:
    JobDependentDurationInfo(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                             std::shared_ptr<const CoreItems::JobLibrary> jobs,
                             CooldownDurationSettings settings);

    std::uint32_t GetCooldownDuration(std::string_view itemName) const override;

private:
    std::size_t GetFirstJobOrder(std::uint32_t level) const;
    std::size_t GetDependentJobOrder(const CoreItems::InventoryItem& item) const;

    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    std::shared_ptr<const CoreItems::JobLibrary> m_Jobs;
    CooldownDurationSettings m_Settings;
};

}  // namespace ItemsCooldown
