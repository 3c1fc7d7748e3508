/*
 * Names a payment's icon sprite from its category, which IconsOf maps to an icon name.
 */
#include "ui/items/payments/lines/PaymentIconSpriteAtlas.h"

#include "core/items/ItemsCategory.h"

namespace PaymentsView {

std::string PaymentIconSpriteAtlas::GetSpriteLastPathComponent(const IPayment& payment) const {
    return std::string(ItemsDefinition::ItemsCategory::IconsOf(payment.Category()));
}

}  // namespace PaymentsView
