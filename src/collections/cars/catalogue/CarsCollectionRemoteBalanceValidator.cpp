/*
 * Accepts a table only if ItemsReader can read all its rows, by a trial read whose cars are
 * discarded.
 */
#include "collections/cars/catalogue/CarsCollectionRemoteBalanceValidator.h"

#include <utility>
#include <vector>

#include "collections/cars/catalogue/ItemsReader.h"
#include "values/Assert.h"

namespace GameCollection {

CarsCollectionRemoteBalanceValidator::CarsCollectionRemoteBalanceValidator(std::string fileName)
    : m_FileName(std::move(fileName)) {
    DebugUtils::Assert::IsNotEmpty(m_FileName);
}

bool CarsCollectionRemoteBalanceValidator::Validate(
    const std::shared_ptr<const ProjectUtils::CSVTable>& table) {
    // ItemsReader treats a null table as fully read, so it has to be refused here.
    if (!table) {
        return false;
    }
    std::vector<ItemPtr> scratch;
    return ItemsReader(table, 1.0).Read(scratch);
}

}  // namespace GameCollection
