/*
 * Declares the step that edits jobs unconditionally. It holds no game state, since its result
 * depends only on the incoming list and the table.
 */
#pragma once

#include <memory>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/jobs/IJobBalanceComponent.h"
#include "core/catalogue/jobs/JobItemsModifiersTable.h"
#include "frame/save/RestartSettings.h"

namespace CoreItems {

// Remote edits of the job table, in every life.
class RemoteEditsJobBalanceComponent final : public IJobBalanceComponent {
public:
    explicit RemoteEditsJobBalanceComponent(std::shared_ptr<const JobItemsModifiersTable> modifier);
    JobItems GetItems(const JobItems& originItems,
                      const SaveSystem::RestartSettings* restartSettings) const override;

private:
    // Shared and const: the step reads the edits but cannot alter them.
    std::shared_ptr<const JobItemsModifiersTable> m_Modifier;
};

}  // namespace CoreItems
