/*
 * Judges a table by a trial run of the game's reader, whose services are thrown away and whose
 * verdict is the answer.
 */
#include "collections/welfare/catalogue/WelfareRemoteBalanceValidator.h"

#include <stdexcept>
#include <vector>

#include "collections/welfare/catalogue/ItemsReader.h"

namespace WelfareItems {

WelfareRemoteBalanceValidator::WelfareRemoteBalanceValidator(std::string fileName)
    : m_FileName(std::move(fileName)) {
    if (m_FileName.empty()) {
        throw std::invalid_argument("WelfareRemoteBalanceValidator: the table's name is required");
    }
}

bool WelfareRemoteBalanceValidator::Validate(const std::shared_ptr<const ProjectUtils::CSVTable>& table) {
    // Tested here because the reader reports a missing table as read whole.
    if (!table) {
        return false;
    }
    std::vector<ItemPtr> scratch;
    return ItemsReader(table).Read(scratch);
}

}  // namespace WelfareItems
