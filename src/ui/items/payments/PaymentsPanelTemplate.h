#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace PaymentsView {

// The views of one payments line on the row object "Prefabs/PaymentItem" ("Icon", "Label",
// "Value"), with the booster beside the amount ("Multiplier").
struct PaymentItemTemplate {
    static constexpr std::string_view MultiplierKey = "GUI/PaymentMultiplier";
    static void Fill(engine::GameObject& root);
};

// "Prefabs/BalanceLayer": the month's result coloured by its sign, the business income, then the
// incomes and the expenses, each list with its sum.
struct PaymentsPanelTemplate {
    static constexpr std::string_view Path = "Prefabs/BalanceLayer";
    static constexpr std::string_view TitleKey = "GUI/PaymentsTitle";
    static constexpr std::string_view TotalKey = "GUI/PaymentsMonthTotal";
    static constexpr std::string_view BusinessKey = "GUI/PaymentsBusinessIncome";
    static constexpr std::string_view BusinessBoosterKey = "GUI/PaymentsBusinessBooster";
    static constexpr std::string_view IncomeKey = "GUI/PaymentsIncome";
    static constexpr std::string_view ExpensesKey = "GUI/PaymentsExpenses";
    static constexpr std::string_view SumKey = "GUI/PaymentsSum";
    // The reference screen's width; the texts are drawn at their own size, so the panel is laid
    // out at the screen's width rather than scaled to it.
    static constexpr float Width = 390.0f;

    static void Register(engine::Templates& templates);
    // Makes the object a button that opens the panel (the coins of the top bar).
    static void AddOpenButton(engine::GameObject& object);
};

}  // namespace PaymentsView
