#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/catalogue/BalanceConfigurator.h"
#include "values/CSVTable.h"

namespace engine {
class Resources;
}  // namespace engine

namespace ProjectUtils {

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
