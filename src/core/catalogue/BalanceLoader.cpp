/*
 * Reads a balance table as text by its short name and parses it into rows on request. Nothing is
 * cached here, so each call loads again.
 */
#include "core/catalogue/BalanceLoader.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/catalogue/BalanceConfigurator.h"
#include "engine/resources/Resources.h"
#include "values/Assert.h"
#include "values/CSVTable.h"

namespace ProjectUtils {

BalanceLoader::BalanceLoader(std::shared_ptr<const engine::Resources> resources)
    : m_Resources(std::move(resources)) {
    DebugUtils::Assert::IsNotNull(m_Resources.get());
}

std::string BalanceLoader::Load(std::string_view fileName) const {
    // Without resources the result is the same empty text as for a missing table.
    if (!m_Resources) {
        return {};
    }
    return m_Resources->LoadText(BalanceConfigurator::GetPath(fileName)).value_or(std::string());
}

std::shared_ptr<const CSVTable> BalanceLoader::LoadCSV(std::string_view fileName) const {
    // An empty text still gives a table, so callers get no null pointer.
    return std::make_shared<const CSVTable>(Load(fileName), BalanceConfigurator::ColumnDelimiter);
}

}  // namespace ProjectUtils
