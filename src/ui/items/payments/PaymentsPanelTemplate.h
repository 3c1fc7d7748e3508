#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "util/ui/kit/TextStyle.h"

namespace PaymentsView {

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
    // The lists' rows, which the line template lays out too.
    static constexpr float Margin = 8.0f;
    static constexpr float RowWidth = Width - 2 * Margin;
    static constexpr float RowHeight = 40.0f;
    // The panel's texts, in ink on one line's middle; taps go through them.
    static constexpr ScreenKit::TextStyle PanelText{.Colour = {0x2B, 0x3A, 0x55, 0xFF},
                                                    .Vertical = engine::widgets::VerticalAlignment::Middle,
                                                    .RaycastTarget = false};
    static constexpr ScreenKit::TextStyle TitleText = PanelText.Centred();

    static void Register(engine::Templates& templates);
    // Makes the object a button that opens the panel (the coins of the top bar).
    static void AddOpenButton(engine::GameObject& object);
};

}  // namespace PaymentsView
