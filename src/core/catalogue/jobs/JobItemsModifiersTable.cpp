/*
 * Indexes edits by job name and applies them to a job list. Jobs without an edit are passed on as
 * the same shared records, so only edited jobs are copied.
 */
#include "core/catalogue/jobs/JobItemsModifiersTable.h"

#include <memory>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/jobs/JobItemModificator.h"
#include "engine/Log.h"

namespace CoreItems {

JobItemsModifiersTable::JobItemsModifiersTable(const std::vector<JobItemModificator>& modificators) {
    for (const JobItemModificator& modificator : modificators) {
        // On a repeated name this overwrites the earlier row whole; fields given only there are
        // lost.
        const auto [it, inserted] = m_Modificators.insert_or_assign(modificator.ItemName, modificator);
        if (!inserted) {
            engine::Log::Warning("Job modifier table names " + modificator.ItemName +
                                 " twice; the later row is used");
        }
    }
}

JobItems JobItemsModifiersTable::Modify(const JobItems& jobs) const {
    // Handing back the same pointer lets the balance manager recognise an unchanged list.
    if (m_Modificators.empty() || !jobs) {
        return jobs;
    }
    auto result = std::make_shared<std::vector<JobItemPtr>>();
    result->reserve(jobs->size());
    for (const JobItemPtr& job : *jobs) {
        const auto it = m_Modificators.find(job->Name);
        result->push_back(it == m_Modificators.end() ? job : it->second.Modify(*job));
    }
    return result;
}

}  // namespace CoreItems
