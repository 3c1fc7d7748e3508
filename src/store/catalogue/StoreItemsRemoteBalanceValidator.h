#pragma once

#include <memory>
#include <string>

#include "store/catalogue/StoreItemsReader.h"
#include "util/bundles/IRemoteBalanceValidator.h"

namespace StoreItems {

// A downloaded "Store" table is used only when the reader keeps every row of it.
class StoreItemsRemoteBalanceValidator final : public RemoteResourcesSystem::IRemoteBalanceValidator {
public:
    StoreItemsRemoteBalanceValidator(std::shared_ptr<StoreItemsReader> reader, std::string fileName)
        : m_Reader(std::move(reader)), m_FileName(std::move(fileName)) {}

    const std::string& FileName() const override { return m_FileName; }
    bool Validate(const std::shared_ptr<const ProjectUtils::CSVTable>& table) override {
        if (!table) {
            return false;
        }
        const bool whole = m_Reader->Read(*table);
        m_Reader->Clear();
        return whole;
    }

private:
    std::shared_ptr<StoreItemsReader> m_Reader;
    std::string m_FileName;
};

}  // namespace StoreItems
