#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "values/CSVTable.h"

namespace engine {
class Resources;
}

namespace ProjectUtils {

// Names of the balance tables and where they live.
class BalanceConfigurator {
public:
    static constexpr std::string_view ResourcesPath = "Balance";
    static constexpr char ColumnDelimiter = ',';
    static constexpr std::string_view Job = "Job";
    static constexpr std::string_view Inventory = "Inventory";
    static constexpr std::string_view Education = "Education";
    static constexpr std::string_view Investments = "Investments";
    static constexpr std::string_view JobRemoteEdits = "OverrideJob";
    static constexpr std::string_view JobTutorial = "TutorialJob";
    static constexpr std::string_view JobHardMode = "HardModeJob";
    static constexpr std::string_view WelfareDecay = "WelfareDecay";
    static constexpr std::string_view Welfare = "Welfare";
    static constexpr std::string_view Store = "Store";
    static constexpr std::string_view Business = "Business";
    static constexpr std::string_view Collection = "CarsCollection";

    // "Balance/" and the name.
    static std::string GetPath(std::string_view resource);
};

// The text of a balance table through the game's resources: a downloaded bundle, added to the
// resources as an override source, replaces the built-in copy.
class BalanceLoader {
public:
    explicit BalanceLoader(std::shared_ptr<const engine::Resources> resources);

    // Never fails: the empty text when no source has the table (a table without rows).
    std::string Load(std::string_view fileName) const;
    std::shared_ptr<const CSVTable> LoadCSV(std::string_view fileName) const;
    std::string GetResourcesPath(std::string_view fileName) const {
        return BalanceConfigurator::GetPath(fileName);
    }

private:
    std::shared_ptr<const engine::Resources> m_Resources;
};

}  // namespace ProjectUtils
