#pragma once

#include <string_view>

namespace InvestmentsSystem {

// What the items info reads of the investments catalogue. The investments feature binds it;
// while it is not bound there is no investment.
class IInvestmentsLibrary {
public:
    virtual ~IInvestmentsLibrary() = default;
    virtual bool HasInvestment(std::string_view name) const = 0;
    // False for a name the catalogue lacks.
    virtual bool IsPremium(std::string_view name) const = 0;
};

}  // namespace InvestmentsSystem
