/*
 * Carries changed jobs from the typed job library into the flat one by converting the whole job
 * list again and adding it by name. Inventory and education are not read.
 */
#include "core/catalogue/settings/LibraryReloadHandler.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/settings/Item.h"
#include "core/catalogue/settings/Library.h"
#include "values/Assert.h"

namespace GameItemsSettings {

LibraryReloadHandler::LibraryReloadHandler(std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                                           std::shared_ptr<Library> itemsLibrary)
    : m_JobLibrary(std::move(jobLibrary)), m_ItemsLibrary(std::move(itemsLibrary)) {
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
    DebugUtils::Assert::IsNotNull(m_ItemsLibrary);
}

// Reads the job library as it stands at the call, so the new values must already be in it.
void LibraryReloadHandler::OnBalanceChanged() {
    std::vector<Item> jobs;
    jobs.reserve(m_JobLibrary->ItemsCount());
    for (const CoreItems::JobItemPtr& job : *m_JobLibrary) {
        jobs.push_back(Convert(*job));
    }
    // Records with a known name are replaced rather than appended: Job2.1 going from 200 to 900
    // leaves the item count as it was.
    m_ItemsLibrary->AddItems(jobs);
}

}  // namespace GameItemsSettings
