#pragma once

#include <string>
#include <string_view>

namespace BusinessSystem {

// The business a mega manager is being bought for, from the manager dialog to the delivery.
class MegaManagerPurchaseSettings {
public:
    bool IsBusinessSelected() const { return !m_Selected.empty(); }
    const std::string& GetSelectedBusiness() const { return m_Selected; }
    void SelectBusiness(std::string_view businessName) { m_Selected = businessName; }
    void Reset() { m_Selected.clear(); }

private:
    std::string m_Selected;
};

}  // namespace BusinessSystem
