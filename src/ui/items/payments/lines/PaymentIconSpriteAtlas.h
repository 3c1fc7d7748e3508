/*
 * Gives payment rows their icon sprites: the base atlas is constructed with the folder path, and
 * this class supplies the last path component from the payment's category.
 */
#pragma once

#include <string>
#include <string_view>

#include "ui/items/baseviews/ItemIconSpriteAtlas.h"
#include "ui/items/payments/lines/IPayment.h"

namespace PaymentsView {

// "PaymentsIcons/<category>"; the extra jobs show the job icon.
class PaymentIconSpriteAtlas final : public BaseItemsView::ItemIconSpriteAtlas<IPayment> {
public:
    static constexpr std::string_view ResourcesPath = "PaymentsIcons";
    using ItemIconSpriteAtlas::ItemIconSpriteAtlas;

protected:
    std::string GetSpriteLastPathComponent(const IPayment& payment) const override;
};

}  // namespace PaymentsView
