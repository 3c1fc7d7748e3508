#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace InvestmentsSystem {

// What an item list shows of one catalogue row.
struct InvestmentListing {
    std::string Name;
    std::uint32_t EffectValue = 0;
    bool IsPremium = false;
};

// What the items info and the item lists read of the investments catalogue. The investments
// feature binds it; while it is not bound there is no investment.
class IInvestmentsLibrary {
public:
    virtual ~IInvestmentsLibrary() = default;
    virtual bool HasInvestment(std::string_view name) const = 0;
    // False for a name the catalogue lacks.
    virtual bool IsPremium(std::string_view name) const = 0;
    // The rows of a category in table order; none for an unknown category.
    virtual std::vector<InvestmentListing> GetInvestments(std::string_view category) const = 0;
};

}  // namespace InvestmentsSystem
