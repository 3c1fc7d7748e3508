/*
 * Turns one payment into what a row shows: an icon name, an amount and a booster badge. Both
 * SetItem methods accept null, which gives a zero amount and a hidden badge.
 */
#include "ui/items/payments/PaymentsView.h"

#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "engine/GameObject.h"

namespace PaymentsView {

std::string PaymentIconSpriteAtlas::GetSpriteLastPathComponent(const IPayment& payment) const {
    return std::string(ItemsDefinition::ItemsCategory::IconsOf(payment.Category()));
}

void PaymentValueBehaviour::SetItem(std::shared_ptr<const IPayment> payment) {
    UpdateText(payment != nullptr ? payment->Value() * payment->Multiplier() : ProjectUtils::BigNumber::Zero);
}

void PaymentMultiplierBehaviour::SetItem(std::shared_ptr<const IPayment> payment) {
    const double multiplier = payment != nullptr ? payment->Multiplier() : 0.0;
    // The fraction is cut, not rounded: 1.9 gives 1 and hides the object, 2.5 gives 2 and shows
    // it.
    const auto whole = multiplier > 0.0 ? static_cast<std::uint32_t>(multiplier) : 0u;
    GetGameObject().SetActive(whole > 1);
    if (whole > 1) {
        UpdateText(whole);
    }
}

}  // namespace PaymentsView
