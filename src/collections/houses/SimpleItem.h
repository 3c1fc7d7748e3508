#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "collections/cars/catalogue/ICollectionItem.h"
#include "collections/cars/guards/ISimpleCollection.h"
#include "core/payments/SimpleItemState.h"
#include "platform/culture/Culture.h"
#include "values/BigNumber.h"

namespace GameCollection {

// Idle: waiting its turn; Cooldown: waiting out the shared timer; Active: can be bought;
// Completed: owned. Records hold the state's name.
using SimpleItemState = PaymentsSystem::SimpleItemState;

std::string_view SimpleItemStateName(SimpleItemState state);

// A house or the yacht.
class ISimpleItem : public ICollectionItem {
public:
    virtual SimpleItemState State() const = 0;
    virtual SimpleItemCategory Category() const = 0;
    virtual void Reset() = 0;
    virtual void Set(bool isCollected) = 0;
    virtual void SetState(SimpleItemState state) = 0;
};

using SimpleItemPtr = std::shared_ptr<ISimpleItem>;

class SimpleItem final : public ISimpleItem {
public:
    SimpleItem(std::string name, SimpleItemCategory category);

    const std::string& Name() const override { return m_Name; }
    bool IsCollected() const override { return m_IsCollected; }
    SimpleItemState State() const override { return m_State; }
    SimpleItemCategory Category() const override { return m_Category; }
    void Reset() override;
    void Set(bool isCollected) override { m_IsCollected = isCollected; }
    // Collected exactly when Completed.
    void SetState(SimpleItemState state) override;

private:
    std::string m_Name;
    SimpleItemCategory m_Category;
    SimpleItemState m_State = SimpleItemState::Idle;
    bool m_IsCollected = false;
};

// One house: a simple item with its price, its wait before it can be bought, its stars and the
// state a reset leaves it in (the first house starts cooling down, the others wait).
class HouseSimpleItemDecorator final : public ISimpleItem {
public:
    HouseSimpleItemDecorator(SimpleItemPtr item, ProjectUtils::BigNumber cost, platform::TimeSpan cooldown,
                             std::uint32_t stars, SimpleItemState resetState);

    const std::string& Name() const override { return m_Item->Name(); }
    bool IsCollected() const override { return m_Item->IsCollected(); }
    SimpleItemState State() const override { return m_Item->State(); }
    SimpleItemCategory Category() const override { return SimpleItemCategory::House; }
    void Reset() override;
    void Set(bool isCollected) override { m_Item->Set(isCollected); }
    void SetState(SimpleItemState state) override { m_Item->SetState(state); }

    ProjectUtils::BigNumber Cost() const { return m_Cost; }
    platform::TimeSpan Cooldown() const { return m_Cooldown; }
    std::uint32_t Stars() const { return m_Stars; }

private:
    SimpleItemPtr m_Item;
    ProjectUtils::BigNumber m_Cost;
    platform::TimeSpan m_Cooldown;
    std::uint32_t m_Stars;
    SimpleItemState m_ResetState;
};

}  // namespace GameCollection
