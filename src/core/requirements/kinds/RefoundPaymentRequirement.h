#pragma once

#include <memory>
#include <string>

#include "core/items/IBalance.h"
#include "core/quit/Refound.h"
#include "core/requirements/IRequirement.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

// Enough coins once the item held in the category is given back.
class RefoundPaymentRequirement final : public IRequirement {
public:
    RefoundPaymentRequirement(std::shared_ptr<const GameCore::IBalance> balance,
                              std::shared_ptr<const GameCore::Refound> refound,
                              ProjectUtils::BigNumber payment, std::string refoundCategory);
    bool IsFullFilled() const override;
    // The full price, whatever comes back.
    ProjectUtils::BigNumber Payment() const { return m_Payment; }
    const std::string& RefoundCategory() const { return m_RefoundCategory; }

private:
    std::shared_ptr<const GameCore::IBalance> m_Balance;
    std::shared_ptr<const GameCore::Refound> m_Refound;
    ProjectUtils::BigNumber m_Payment;
    std::string m_RefoundCategory;
};

}  // namespace ItemsRequirements
