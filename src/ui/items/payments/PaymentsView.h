#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "ui/items/BaseItemsView.h"
#include "util/text/IFormatContext.h"
#include "util/views/FormatterBehaviour.h"
#include "values/BigNumber.h"

namespace PaymentsView {

// One line of the payments lists.
class IPayment {
public:
    virtual ~IPayment() = default;
    // Chooses the icon.
    virtual const std::string& Category() const = 0;
    // The title; empty when the item has none.
    virtual const std::string& Description() const = 0;
    // The amount before the booster, negative for an expense.
    virtual ProjectUtils::BigNumber Value() const = 0;
    virtual double Multiplier() const = 0;
};

using PaymentPtr = std::shared_ptr<const IPayment>;

// The lines of one list, one object per payment.
class PaymentsListBehaviour final : public BaseItemsView::ItemsListBehaviour<IPayment> {};

using PaymentIconBehaviour = BaseItemsView::ItemIconBehaviour<IPayment>;

// "PaymentsIcons/<category>"; the extra jobs show the job icon.
class PaymentIconSpriteAtlas final : public BaseItemsView::ItemIconSpriteAtlas<IPayment> {
public:
    static constexpr std::string_view ResourcesPath = "PaymentsIcons";
    using ItemIconSpriteAtlas::ItemIconSpriteAtlas;

protected:
    std::string GetSpriteLastPathComponent(const IPayment& payment) const override;
};

class PaymentTextBehaviour final : public BaseItemsView::ItemTextBehaviour<IPayment> {
protected:
    std::string GetText(const IPayment& payment) const override { return payment.Description(); }
};

// A coins amount through the format context's big-number form.
class PaymentsFormatterBehaviour : public ProjectUtils::FormatterBehaviour<ProjectUtils::BigNumber>,
                                   public ProjectUtils::Injectable<PaymentsFormatterBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization) {
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
    }
};

// The boosted amount of the line: value times multiplier, 0 without a line.
class PaymentValueBehaviour final : public PaymentsFormatterBehaviour,
                                    public BaseItemsView::IItemComponent<IPayment> {
public:
    void SetItem(std::shared_ptr<const IPayment> payment) override;
};

// The booster of the line as a whole number; its object shows only above 1.
class PaymentMultiplierBehaviour final : public ProjectUtils::FormatterBehaviour<std::uint32_t>,
                                         public BaseItemsView::IItemComponent<IPayment>,
                                         public ProjectUtils::Injectable<PaymentMultiplierBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization) {
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
    }

    void SetItem(std::shared_ptr<const IPayment> payment) override;
};

}  // namespace PaymentsView
