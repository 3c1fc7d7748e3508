/*
 * Gives the balance tables one set of names, one folder and one delimiter, which the loader uses
 * to find and split them.
 */
#pragma once

#include <string>
#include <string_view>

namespace ProjectUtils {

// Names of the balance tables and where they live.
class BalanceConfigurator {
public:
    static constexpr std::string_view ResourcesPath = "Balance";
    // BalanceLoader splits every table it loads by this, so all tables must use the same
    // delimiter.
    static constexpr char ColumnDelimiter = ',';
    static constexpr std::string_view Job = "Job";
    static constexpr std::string_view Inventory = "Inventory";
    static constexpr std::string_view Education = "Education";
    static constexpr std::string_view Investments = "Investments";
    // This table and the next two hold changes to jobs, read as modifiers that name a job, not as
    // full job rows.
    static constexpr std::string_view JobRemoteEdits = "OverrideJob";
    static constexpr std::string_view JobTutorial = "TutorialJob";
    static constexpr std::string_view JobHardMode = "HardModeJob";
    static constexpr std::string_view WelfareDecay = "WelfareDecay";
    static constexpr std::string_view Welfare = "Welfare";
    static constexpr std::string_view Store = "Store";
    static constexpr std::string_view Business = "Business";
    // The table's name differs from the constant's: the path is "Balance/CarsCollection".
    static constexpr std::string_view Collection = "CarsCollection";
    static constexpr std::string_view HouseCollection = "HouseCollection";

    // "Balance/" and the name.
    static std::string GetPath(std::string_view resource);
};

}  // namespace ProjectUtils
