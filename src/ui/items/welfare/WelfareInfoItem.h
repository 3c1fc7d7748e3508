#pragma once

#include <string>
#include <string_view>

#include "core/welfare/WelfareType.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

std::string_view WelfareTypeName(GameCore::WelfareType type);

// The first cell of the health and happiness lists: how fast the value changes each month.
class WelfareInfoItem final : public Item {
public:
    static constexpr std::string_view CategoryName = "WelfareInfo";

    explicit WelfareInfoItem(GameCore::WelfareType type)
        : Item(std::string(WelfareTypeName(type)) + "Info", std::string(CategoryName)), m_Type(type) {}

    GameCore::WelfareType Type() const { return m_Type; }

private:
    GameCore::WelfareType m_Type;
};

}  // namespace ItemsView
