#pragma once

#include <string_view>
#include <vector>

#include "core/welfare/WelfareDecay.h"
#include "values/CSVTable.h"

namespace GameCore {

// Reads the decay periods of one kind from the table "WelfareDecay": a block begins at the row
// naming the kind in "Parameter" and runs over the rows below with an empty "Parameter".
class WelfareDecaySettingsReader {
public:
    static constexpr std::string_view Health = "Health";
    static constexpr std::string_view Happiness = "Happiness";
    static constexpr std::string_view LifeTime = "LifeTime";
    static constexpr std::string_view ParameterColumn = "Parameter";
    static constexpr std::string_view AgeColumn = "Age";
    static constexpr std::string_view MinColumn = "Min";
    static constexpr std::string_view MaxColumn = "Max";

    explicit WelfareDecaySettingsReader(const ProjectUtils::CSVTable& table) : m_Table(table) {}

    std::vector<WelfareDecay::Period> Read(std::string_view parameter) const;
    // Appends the block's periods; false when the block is missing or a row of it was skipped.
    bool Read(std::string_view parameter, std::vector<WelfareDecay::Period>& periods) const;

private:
    const ProjectUtils::CSVTable& m_Table;
};

}  // namespace GameCore
