#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "collections/welfare/catalogue/Item.h"
#include "collections/welfare/system/IItemCostCounter.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/services/IService.h"

namespace WelfareSystem {

// A service of the table as the game takes it, made for each lookup; its effect and price are
// read when asked.
class Item final : public IService {
public:
    Item(WelfareItems::ItemPtr item, std::shared_ptr<const GameCore::LifeTime> lifeTime,
         std::shared_ptr<const IItemCostCounter> costCounter);

    const std::string& Name() const override { return m_Item->Name(); }
    const std::string& Category() const override { return m_Item->Category(); }
    const std::string& Section() const { return m_Item->Section(); }
    std::uint32_t Cooldown() const override { return m_Item->Cooldown(); }
    double Effect() const override { return m_Item->GetEffect(m_LifeTime->Age()); }
    ProjectUtils::BigNumber Cost() const override { return m_CostCounter->GetCost(*m_Item); }

private:
    WelfareItems::ItemPtr m_Item;
    std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
    std::shared_ptr<const IItemCostCounter> m_CostCounter;
};

using ItemPtr = std::shared_ptr<const Item>;

}  // namespace WelfareSystem
