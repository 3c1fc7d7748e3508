/*
 * Turns one row of edits into a new job record and leaves the given job untouched, so lists that
 * share the old record keep their values. Plain fields fall back to the job's own value when no
 * edit is given. Requirement edits are applied to a copy of the entries, from which the set is
 * then rebuilt.
 */
#include "core/catalogue/jobs/JobItemModificator.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/Requirement.h"
#include "core/catalogue/RequirementsSet.h"

namespace CoreItems {

namespace {

// Sets, adds or (value 0) removes the first entry of the name.
void Apply(std::vector<Requirement>& entries, const Requirement& entry) {
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const Requirement& held) { return held.Name == entry.Name; });
    if (it != entries.end()) {
        if (entry.Value != 0) {
            it->Value = entry.Value;
        } else {
            entries.erase(it);
        }
    } else if (entry.Value != 0) {
        entries.push_back(entry);
    }
}

}  // namespace

// Requirements count even when their values are 0, since 0 is an edit that removes an entry.
bool JobItemModificator::IsValid() const {
    return Stars || OneTimePayment || IncomePerMonth || Experience || !Requirements.empty();
}

JobItemPtr JobItemModificator::Modify(const JobItem& job) const {
    JobItem result = job;
    result.Stars = Stars.value_or(job.Stars);
    result.OneTimePayment = OneTimePayment.value_or(job.OneTimePayment);
    result.IncomePerMonth = IncomePerMonth.value_or(job.IncomePerMonth);
    // The edit carries months only; a job without a previous job has no name to attach them to.
    if (Experience && !job.Experience.Name.empty()) {
        result.Experience = Requirement{job.Experience.Name, *Experience};
    }
    if (!Requirements.empty() || Experience) {
        std::vector<Requirement> entries = job.Requirements.Entries();
        for (const Requirement& entry : Requirements) {
            Apply(entries, entry);
        }
        // Applied last, so the months win over a requirement column of the same name. With 0
        // months the entry goes, but Experience keeps its name.
        if (Experience) {
            Apply(entries, result.Experience);
        }
        result.Requirements = RequirementsSet(std::move(entries));
    }
    return std::make_shared<const JobItem>(std::move(result));
}

}  // namespace CoreItems
