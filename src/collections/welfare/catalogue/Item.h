/*
 * Holds one service as values set in the constructor and read through getters, and works out its
 * effect from the age on request. Services are shared as pointers to const, so lists can hold the
 * same one without copying it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "collections/welfare/catalogue/Effect.h"
#include "values/BigNumber.h"

namespace WelfareItems {

// One service of the table "Welfare", fixed once read.
class Item {
public:
    Item(std::string name, std::string category, std::string section, ProjectUtils::BigNumber cost,
         std::uint32_t cooldown, std::shared_ptr<const Effect> effect)
        : m_Name(std::move(name)),
          m_Category(std::move(category)),
          m_Section(std::move(section)),
          m_Cost(cost),
          m_Cooldown(cooldown),
          m_Effect(std::move(effect)) {}

    const std::string& Name() const { return m_Name; }
    const std::string& Category() const { return m_Category; }
    const std::string& Section() const { return m_Section; }
    ProjectUtils::BigNumber Cost() const { return m_Cost; }
    std::uint32_t Cooldown() const { return m_Cooldown; }
    // A service built without an effect gives 0 at every age.
    double GetEffect(std::uint32_t age) const { return m_Effect ? m_Effect->GetValue(age) : 0.0; }

private:
    std::string m_Name;
    std::string m_Category;
    std::string m_Section;
    ProjectUtils::BigNumber m_Cost;
    std::uint32_t m_Cooldown = 0;
    // Const only through this pointer: ItemsReader shares the same object and adds the later ages
    // to it after the item has been built.
    std::shared_ptr<const Effect> m_Effect;
};

using ItemPtr = std::shared_ptr<const Item>;

}  // namespace WelfareItems
