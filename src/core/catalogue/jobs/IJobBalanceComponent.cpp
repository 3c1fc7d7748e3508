#include "core/catalogue/jobs/IJobBalanceComponent.h"

#include <memory>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/jobs/JobItemsModifiersTable.h"

namespace CoreItems {

JobItems IJobBalanceComponent::ModifyWhen(bool active, const std::shared_ptr<const JobItemsModifiersTable>& modifier,
                                          const JobItems& items) {
    return active && modifier ? modifier->Modify(items) : items;
}
}  // namespace CoreItems
