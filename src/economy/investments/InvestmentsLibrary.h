#pragma once

#include <string_view>
#include <vector>

#include "core/queries/IInvestmentsLibrary.h"
#include "economy/investments/InvestmentInfo.h"

namespace InvestmentsSystem {

// The catalogue by name and by category, in table order.
class InvestmentsLibrary final : public IInvestmentsLibrary {
public:
    explicit InvestmentsLibrary(std::vector<InvestmentInfoPtr> investments)
        : m_Investments(std::move(investments)) {}

    // None for a name the catalogue lacks.
    InvestmentInfoPtr GetInvestment(std::string_view name) const;
    bool HasInvestment(std::string_view name) const override { return GetInvestment(name) != nullptr; }
    bool IsPremium(std::string_view name) const override;
    std::vector<InvestmentListing> GetInvestments(std::string_view category) const override;
    const std::vector<InvestmentInfoPtr>& GetAll() const { return m_Investments; }

private:
    std::vector<InvestmentInfoPtr> m_Investments;
};

}  // namespace InvestmentsSystem
