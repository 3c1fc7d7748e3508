#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/payments/IBusinessManager.h"
#include "economy/model/Business.h"
#include "economy/model/BusinessActivator.h"
#include "economy/model/BusinessManagerInfo.h"
#include "economy/save/BusinessSystemData.h"

namespace BusinessSystem {

// The chain of businesses built from the record it works on.
class BusinessManager final : public PaymentsSystem::IBusinessManager {
public:
    explicit BusinessManager(BusinessManagerInfo info);
    ~BusinessManager() override;

    // Rebuilds every business from the record; the record stays the manager's to change.
    void Load(std::shared_ptr<BusinessSystemData> data);
    const std::shared_ptr<BusinessSystemData>& Data() const { return m_Data; }

    void AddDay();
    const std::vector<std::unique_ptr<Business>>& Businesses() const { return m_Businesses; }
    const std::vector<std::string>& BusinessKeys() const { return m_BusinessKeys; }
    Business* GetBusiness(std::string_view name) const;
    const BusinessData* GetBusinessData(std::string_view key) const;
    int GetBusinessOrder(std::string_view key) const;
    double GetTotalIncome() const;
    double GetTotalOfflineIncome() const;
    bool HasManager() const;
    int GetHighestBoughtBusinessIndex() const;
    bool AllBusinessesBought() const;
    bool IsAvailableToStartCollecting() const override;

    const std::shared_ptr<const Balance>& GetEconomy() const { return m_Info.Economy; }
    const std::shared_ptr<IBusinessBooster>& BusinessBooster() const { return m_Info.BusinessBooster; }

    // What the payments analysis and the money machine read.
    std::size_t GetBusinessesCount() const override { return m_Businesses.size(); }
    bool IsCompleted(std::size_t index) const override;
    ProjectUtils::BigNumber GetUpgradeCost(std::size_t index) const override;
    ProjectUtils::BigNumber GetIncomePerGameDay(std::size_t index) const override;

private:
    void Clear();
    // The places of the bought businesses in the chain, read again after a status changed.
    void FindBought() const;

    BusinessManagerInfo m_Info;
    std::vector<std::string> m_BusinessKeys;
    std::shared_ptr<BusinessSystemData> m_Data;
    std::vector<std::unique_ptr<Business>> m_Businesses;
    std::map<std::string, Business*, std::less<>> m_ByKey;
    std::vector<std::unique_ptr<BusinessActivator>> m_Activators;
    // Only bought businesses count days or wait for a tap; the chain is walked daily and on every
    // update, so they are kept apart.
    mutable std::vector<std::size_t> m_Bought;
    mutable bool m_BoughtStale = true;
};

}  // namespace BusinessSystem
