/*
 * Judges a downloaded table by running it through SimpleItemsReader, so the download and the game
 * follow one set of row rules.
 */
#include "collections/houses/HouseCollectionRemoteBalanceValidator.h"

#include <utility>
#include <vector>

#include "collections/houses/SimpleItemsReader.h"
#include "values/Assert.h"

namespace GameCollection {

HouseCollectionRemoteBalanceValidator::HouseCollectionRemoteBalanceValidator(std::string fileName)
    : m_FileName(std::move(fileName)) {
    DebugUtils::Assert::IsNotEmpty(m_FileName);
}

bool HouseCollectionRemoteBalanceValidator::Validate(
    const std::shared_ptr<const ProjectUtils::CSVTable>& table) {
    if (!table) {
        return false;
    }
    std::vector<HouseItemData> scratch;
    // The rows are thrown away, so the star count of 0 given to them doesn't matter.
    return SimpleItemsReader(table, 0).Read(scratch);
}

}  // namespace GameCollection
