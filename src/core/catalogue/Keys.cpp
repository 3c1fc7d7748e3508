#include "core/catalogue/Keys.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/Requirement.h"
#include "values/CSVHelper.h"
#include "values/CSVTable.h"

namespace CoreItems {

using ProjectUtils::CSVHelper;
using ProjectUtils::CSVTable;

const std::vector<std::string_view>& Keys::All() {
    static const std::vector<std::string_view> all{
        Name,        Section,    Category, Level,      Duration,   CostPerMonth, Cost,
        Requirement, Investment, Income,   Experience, Collection, Stars};
    return all;
}

std::uint32_t Keys::ReadOptional(const CSVTable::Row& row, std::string_view caption) {
    std::uint32_t value = 0;
    return CSVHelper::Read(row, caption, value) ? value : 0;
}

bool Keys::IsKnown(std::string_view caption) {
    const auto& all = All();
    return std::find(all.begin(), all.end(), caption) != all.end();
}

std::vector<std::string> Keys::GetUnknownKeys(const CSVTable::Header& header) {
    std::vector<std::string> result;
    for (const std::string& caption : header) {
        if (!caption.empty() && !IsKnown(caption)) {
            result.push_back(caption);
        }
    }
    return result;
}

}  // namespace CoreItems
