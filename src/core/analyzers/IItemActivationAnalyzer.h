#pragma once

#include <string_view>

namespace GameView {

// Whether taking the named item would bring the coins into a low balance; false for a name the
// analyzer does not know.
class IItemActivationAnalyzer {
public:
    virtual ~IItemActivationAnalyzer() = default;
    virtual bool IsLeadToLowBalance(std::string_view itemName) const = 0;
};

}  // namespace GameView
