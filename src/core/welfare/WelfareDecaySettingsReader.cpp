/*
 * Scans the table once for each request, collecting the periods of one named block, and tells
 * whether the block was found and whole.
 */
#include "core/welfare/WelfareDecaySettingsReader.h"

#include <string>

#include "values/CSVHelper.h"

namespace GameCore {

using ProjectUtils::CSVHelper;

std::vector<WelfareDecay::Period> WelfareDecaySettingsReader::Read(std::string_view parameter) const {
    std::vector<WelfareDecay::Period> periods;
    Read(parameter, periods);
    return periods;
}

bool WelfareDecaySettingsReader::Read(std::string_view parameter,
                                      std::vector<WelfareDecay::Period>& periods) const {
    bool inBlock = false;
    bool found = false;
    bool complete = true;
    for (const auto& row : m_Table) {
        const std::string_view name = row.GetValue(ParameterColumn);
        if (!inBlock) {
            if (name == parameter) {
                // No skip to the next row here: the row with the name also holds the block's first
                // period.
                inBlock = found = true;
            } else {
                continue;
            }
        } else if (!name.empty()) {
            // A filled name ends the block, even when it repeats the same kind, so a second block
            // of that kind is not read.
            break;
        }
        WelfareDecay::Period period;
        if (CSVHelper::Read(row, AgeColumn, period.StartAge) &&
            CSVHelper::Read(row, MinColumn, period.MinValue) &&
            CSVHelper::Read(row, MaxColumn, period.MaxValue)) {
            periods.push_back(period);
        } else {
            // The scan goes on after a bad row, so the good rows below it are still collected
            // although the result is false.
            complete = false;
        }
    }
    return found && complete;
}

}  // namespace GameCore
