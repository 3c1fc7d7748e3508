/*
 * Accepts a table by reading it with the same reader that later builds the settings, but insisting
 * that the three blocks are present and their rows complete.
 */
#include "core/welfare/WelfareDecayRemoteBalanceValidator.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/welfare/WelfareDecaySettingsReader.h"

namespace GameCore {

WelfareDecayRemoteBalanceValidator::WelfareDecayRemoteBalanceValidator(std::string fileName)
    : m_FileName(std::move(fileName)) {
    if (m_FileName.empty()) {
        throw std::invalid_argument("WelfareDecayRemoteBalanceValidator: the table's name is required");
    }
}

bool WelfareDecayRemoteBalanceValidator::Validate(
    const std::shared_ptr<const ProjectUtils::CSVTable>& table) {
    if (!table) {
        return false;
    }
    const WelfareDecaySettingsReader reader(*table);
    // One list collects the periods of all three blocks, as Read appends; its content is thrown
    // away and only the returned flags count.
    std::vector<WelfareDecay::Period> periods;
    for (std::string_view parameter :
         {WelfareDecaySettingsReader::Health, WelfareDecaySettingsReader::Happiness,
          WelfareDecaySettingsReader::LifeTime}) {
        // The first block that fails ends the check.
        if (!reader.Read(parameter, periods)) {
            return false;
        }
    }
    return true;
}

}  // namespace GameCore
