#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ui/items/requirements/IRequirement.h"

namespace RequirementsView {

// Lines by the order of their category, then by category name.
class RequirementsComparer {
public:
    void SetOrder(std::string category, int priority);
    int GetOrder(std::string_view category) const;
    // Negative, zero or positive.
    int Compare(const IRequirement& x, const IRequirement& y) const;

private:
    std::map<std::string, int, std::less<>> m_CategoryToOrder;
};

}  // namespace RequirementsView
