#pragma once

#include <string_view>

#include "engine/GameObject.h"

namespace PaymentsView {

// The views of one payments line on the row object "Prefabs/PaymentItem" ("Icon", "Label",
// "Value"), with the booster beside the amount ("Multiplier").
struct PaymentItemTemplate {
    static constexpr std::string_view MultiplierKey = "GUI/PaymentMultiplier";
    static void Fill(engine::GameObject& root);
};

}  // namespace PaymentsView
