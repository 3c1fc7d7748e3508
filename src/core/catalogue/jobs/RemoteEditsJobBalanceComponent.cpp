/*
 * Applies its modifier table to the list it is given, whatever the kind of life.
 */
#include "core/catalogue/jobs/RemoteEditsJobBalanceComponent.h"

#include <memory>
#include <utility>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/jobs/JobItemsModifiersTable.h"
#include "frame/save/RestartSettings.h"
#include "values/Assert.h"

namespace CoreItems {

RemoteEditsJobBalanceComponent::RemoteEditsJobBalanceComponent(
    std::shared_ptr<const JobItemsModifiersTable> modifier)
    : m_Modifier(std::move(modifier)) {
    DebugUtils::Assert::IsNotNull(m_Modifier);
}

JobItems RemoteEditsJobBalanceComponent::GetItems(const JobItems& originItems,
                                                  const SaveSystem::RestartSettings*) const {
    // The condition is fixed to true and the settings go unused, so a load and a restart get the
    // same edits.
    return ModifyWhen(true, m_Modifier, originItems);
}

}  // namespace CoreItems
