#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/bundles/IRemoteBalanceValidator.h"

namespace CoreItems {

// A downloaded table passes when the game's own reader of it yields a record from every row; the
// records go to a list of its own, so checking changes no catalogue.
template <class TReader, class TRecord>
class CatalogueRemoteBalanceValidator final : public RemoteResourcesSystem::IRemoteBalanceValidator {
public:
    explicit CatalogueRemoteBalanceValidator(std::string fileName) : m_FileName(std::move(fileName)) {
        if (m_FileName.empty()) {
            throw std::invalid_argument("a balance table validator needs the table's name");
        }
    }

    const std::string& FileName() const override { return m_FileName; }
    bool Validate(const std::shared_ptr<const ProjectUtils::CSVTable>& table) override {
        if (!table) {
            return false;
        }
        std::vector<TRecord> list;
        return TReader(table).Read(list);
    }

private:
    std::string m_FileName;
};

}  // namespace CoreItems
