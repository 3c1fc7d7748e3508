#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rewards/model/TicketsReward.h"
#include "store/catalogue/Item.h"
#include "store/catalogue/StoreItemsReader.h"
#include "util/bundles/IRemoteBalanceValidator.h"

namespace StoreItems {

// A downloaded "Store" table is used only when the reader keeps every row of it and it sells tickets
// packs that grant tickets: the tickets reward's icons are drawn from them.
class StoreItemsRemoteBalanceValidator final : public RemoteResourcesSystem::IRemoteBalanceValidator {
public:
    StoreItemsRemoteBalanceValidator(std::shared_ptr<StoreItemsReader> reader, std::string fileName)
        : m_Reader(std::move(reader)), m_FileName(std::move(fileName)) {}

    const std::string& FileName() const override { return m_FileName; }
    bool Validate(const std::shared_ptr<const ProjectUtils::CSVTable>& table) override {
        if (!table) {
            return false;
        }
        const bool whole = m_Reader->Read(*table) && HasTicketsPacks(m_Reader->GetItems());
        m_Reader->Clear();
        return whole;
    }

    static bool HasTicketsPacks(const std::vector<ItemPtr>& items) {
        bool any = false;
        for (const ItemPtr& item : items) {
            if (item && item->Section() == "Tickets") {
                if (!item->Reward() ||
                    !RewardSystem::RewardAs<RewardSystem::TicketsReward>(*item->Reward())) {
                    return false;
                }
                any = true;
            }
        }
        return any;
    }

private:
    std::shared_ptr<StoreItemsReader> m_Reader;
    std::string m_FileName;
};

}  // namespace StoreItems
