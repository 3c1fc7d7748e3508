#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "shell/dialogs/DialogManager.h"
#include "store/items/IStoreItem.h"
#include "values/BigNumber.h"

namespace StoreItemsIntegration {

// An investment that would ruin the player asks first: while the expensive-item warning holds
// for its name, buying opens "ConfirmItem" and buys only on confirmation. Nothing installs it.
class InvestmentStoreItemBankruptDecorator final : public IStoreItem {
public:
    // The warning lives with the interface's items, above the store, so it comes in as a question.
    using AlertCheck = std::function<bool(std::string_view itemName)>;

    InvestmentStoreItemBankruptDecorator(std::shared_ptr<IStoreItem> item, ProjectUtils::BigNumber cost,
                                         AlertCheck isAlertActive,
                                         std::shared_ptr<GameView::DialogManager> dialogs)
        : m_Item(std::move(item)),
          m_Cost(cost),
          m_IsAlertActive(std::move(isAlertActive)),
          m_Dialogs(std::move(dialogs)) {}

    const std::string& Name() const override { return m_Item->Name(); }
    ItemStatus Status() override { return m_Item->Status(); }
    std::string FormattedPrice() override { return m_Item->FormattedPrice(); }
    RewardSystem::RewardPtr GetMainReward() const override { return m_Item->GetMainReward(); }
    RewardSystem::RewardPtr GetAdditionalReward() const override { return m_Item->GetAdditionalReward(); }
    RewardSystem::RewardPtr GetOldReward() override { return m_Item->GetOldReward(); }
    Discount GetDiscount() override { return m_Item->GetDiscount(); }
    ProjectUtils::BigNumber Cost() const { return m_Cost; }
    void Activate() override;

private:
    std::shared_ptr<IStoreItem> m_Item;
    ProjectUtils::BigNumber m_Cost;
    AlertCheck m_IsAlertActive;
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
};

}  // namespace StoreItemsIntegration
