/*
 * Gives the column names that ItemsReader looks cells up by; they must match the table's header,
 * so renaming a column means changing both.
 */
#pragma once

#include <string_view>

namespace WelfareItems {

// The columns of the table "Welfare".
struct Keys {
    static constexpr std::string_view Name = "Name";
    static constexpr std::string_view Section = "Section";
    static constexpr std::string_view Category = "Category";
    static constexpr std::string_view Cost = "Cost";
    static constexpr std::string_view Cooldown = "Cooldown";
    static constexpr std::string_view Age = "Age";
    static constexpr std::string_view Effect = "Effect";
};

}  // namespace WelfareItems
