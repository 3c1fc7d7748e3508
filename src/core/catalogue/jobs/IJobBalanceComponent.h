#pragma once

#include <memory>

#include "core/catalogue/JobItem.h"
#include "frame/save/RestartSettings.h"

namespace CoreItems {

class JobItemsModifiersTable;

// One variant step of the job table. Without restart settings (a load) a step follows the loaded
// game state; with them (a new life) it follows the new life's settings. An inactive step hands
// back what it was given.
class IJobBalanceComponent {
public:
    virtual ~IJobBalanceComponent() = default;
    virtual JobItems GetItems(const JobItems& originItems,
                              const SaveSystem::RestartSettings* restartSettings) const = 0;

protected:
    // The table's edits while the step is active, else the items as given.
    static JobItems ModifyWhen(bool active, const std::shared_ptr<const JobItemsModifiersTable>& modifier,
                               const JobItems& items);
};

}  // namespace CoreItems
