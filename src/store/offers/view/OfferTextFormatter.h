#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "store/offers/Offer.h"
#include "store/prices/DiscountCounter.h"
#include "util/localization/Localization.h"
#include "util/text/FormatArg.h"

namespace OffersSystem {

struct OfferTextTag {
    static constexpr std::string_view Title = "Title";
    static constexpr std::string_view Details = "Details";
};

// An offer's title and details by its own name or, failing that, by its content's. A title is the
// bare translation; the details may name "Discount" and the installer's arguments.
class OfferTextFormatter {
public:
    // The value of a named argument; a null argument for a name it does not know.
    using ArgsProvider = std::function<TextUtils::FormatArg(std::string_view name)>;

    OfferTextFormatter(std::shared_ptr<const LocalizationUtils::Localization> localization,
                       std::shared_ptr<StoreItemsIntegration::DiscountCounter> discountCounter,
                       ArgsProvider argsProvider = {});

    void SetText(std::string_view tag, std::string_view offerName, std::string localizationKey);
    void SetTitle(std::string_view offerName, std::string title) {
        SetText(OfferTextTag::Title, offerName, std::move(title));
    }
    void SetTitleAndDetails(std::string_view offerName, std::string title, std::string details) {
        SetTitle(offerName, std::move(title));
        SetText(OfferTextTag::Details, offerName, std::move(details));
    }

    std::optional<std::string> GetText(std::string_view tag, const Offer& offer) const;

private:
    const std::string* FindKey(std::string_view tag, const Offer& offer) const;
    TextUtils::FormatArg Resolve(std::string_view name, const Offer& offer) const;

    std::map<std::string, std::string, std::less<>> m_Text;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<StoreItemsIntegration::DiscountCounter> m_DiscountCounter;
    ArgsProvider m_ArgsProvider;
};

}  // namespace OffersSystem
