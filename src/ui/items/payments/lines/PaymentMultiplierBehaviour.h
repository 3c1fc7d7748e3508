/*
 * Joins two roles in one component: as an item component it receives a payment through SetItem,
 * and as a formatter it turns the whole part of the booster into text. Init passes the format
 * context and the localization, both optional, on to the formatter base.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/payments/lines/IPayment.h"
#include "util/localization/Localization.h"
#include "util/text/FormatContext.h"
#include "util/text/IFormatContext.h"
#include "util/views/FormatterBehaviour.h"

namespace PaymentsView {

// The booster of the line as a whole number; its object shows only above 1.
class PaymentMultiplierBehaviour final : public ProjectUtils::FormatterBehaviour<std::uint32_t>,
                                         public BaseItemsView::IItemComponent<IPayment>,
                                         public ProjectUtils::Injectable<PaymentMultiplierBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization) {
        // The qualified name is needed because this Init hides the inherited one; a plain call
        // would recurse.
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
    }

    void SetItem(std::shared_ptr<const IPayment> payment) override;
};

}  // namespace PaymentsView
