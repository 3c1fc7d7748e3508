#include "core/catalogue/JobItemsModifiers.h"

#include <algorithm>
#include <utility>

#include "core/catalogue/ItemsReaders.h"
#include "engine/Log.h"
#include "values/Assert.h"
#include "values/CSVHelper.h"

namespace CoreItems {

using ProjectUtils::BigNumber;
using ProjectUtils::CSVHelper;
using ProjectUtils::CSVTable;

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

std::optional<std::uint32_t> ReadNumber(const CSVTable::Row& row, std::string_view caption) {
    std::uint32_t value = 0;
    return CSVHelper::Read(row, caption, value) ? std::optional(value) : std::nullopt;
}

std::optional<BigNumber> ReadMoney(const CSVTable::Row& row, std::string_view caption) {
    const std::optional<std::uint32_t> value = ReadNumber(row, caption);
    return value ? std::optional(BigNumber(*value)) : std::nullopt;
}

}  // namespace

bool JobItemModificator::IsValid() const {
    return Stars || OneTimePayment || IncomePerMonth || Experience || !Requirements.empty();
}

JobItemPtr JobItemModificator::Modify(const JobItem& job) const {
    JobItem result = job;
    result.Stars = Stars.value_or(job.Stars);
    result.OneTimePayment = OneTimePayment.value_or(job.OneTimePayment);
    result.IncomePerMonth = IncomePerMonth.value_or(job.IncomePerMonth);
    if (Experience && !job.Experience.Name.empty()) {
        result.Experience = Requirement{job.Experience.Name, *Experience};
    }
    if (!Requirements.empty() || Experience) {
        std::vector<Requirement> entries = job.Requirements.Entries();
        for (const Requirement& entry : Requirements) {
            Apply(entries, entry);
        }
        if (Experience) {
            Apply(entries, result.Experience);
        }
        result.Requirements = RequirementsSet(std::move(entries));
    }
    return std::make_shared<const JobItem>(std::move(result));
}

JobItemsModifiersReader::JobItemsModifiersReader(std::shared_ptr<const CSVTable> table)
    : m_Table(std::move(table)) {
    DebugUtils::Assert::IsNotNull(m_Table.get());
    if (m_Table) {
        m_RequirementColumns = Keys::GetUnknownKeys(m_Table->GetHeader());
    }
}

std::vector<JobItemModificator> JobItemsModifiersReader::Read() const {
    std::vector<JobItemModificator> list;
    Read(list);
    return list;
}

bool JobItemsModifiersReader::Read(std::vector<JobItemModificator>& list) const {
    if (!m_Table) {
        return false;
    }
    bool allRead = true;
    for (const CSVTable::Row& row : *m_Table) {
        JobItemModificator modificator;
        if (!CSVHelper::Read(row, Keys::Name, modificator.ItemName)) {
            allRead = false;
            continue;
        }
        modificator.Stars = ReadNumber(row, Keys::Stars);
        modificator.OneTimePayment = ReadMoney(row, Keys::Investment);
        modificator.IncomePerMonth = ReadMoney(row, Keys::Income);
        modificator.Experience = ReadNumber(row, Keys::Experience);
        for (const std::string& column : m_RequirementColumns) {
            modificator.Requirements.push_back(Requirement{column, ReadNumber(row, column).value_or(0)});
        }
        if (!modificator.IsValid()) {
            allRead = false;
            continue;
        }
        list.push_back(std::move(modificator));
    }
    return allRead;
}

JobItemsModifiersTable::JobItemsModifiersTable(const std::vector<JobItemModificator>& modificators) {
    for (const JobItemModificator& modificator : modificators) {
        const auto [it, inserted] = m_Modificators.insert_or_assign(modificator.ItemName, modificator);
        if (!inserted) {
            engine::Log::Warning("Job modifier table names " + modificator.ItemName +
                                 " twice; the later row is used");
        }
    }
}

JobItems JobItemsModifiersTable::Modify(const JobItems& jobs) const {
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
