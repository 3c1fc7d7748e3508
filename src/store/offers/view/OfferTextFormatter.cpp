/*
 * Finds the localization key stored for an offer and turns it into text. The lookup tries the
 * offer's name, then its content's name, and the result is either translated as it is or formatted
 * with arguments resolved on demand. SetText and FindKey must join name and tag in the same way,
 * or stored keys are not found.
 */
#include "store/offers/view/OfferTextFormatter.h"

#include <utility>

namespace OffersSystem {

OfferTextFormatter::OfferTextFormatter(
    std::shared_ptr<const LocalizationUtils::Localization> localization,
    std::shared_ptr<StoreItemsIntegration::DiscountCounter> discountCounter, ArgsProvider argsProvider)
    : m_Localization(std::move(localization)),
      m_DiscountCounter(std::move(discountCounter)),
      m_ArgsProvider(std::move(argsProvider)) {}

void OfferTextFormatter::SetText(std::string_view tag, std::string_view offerName,
                                 std::string localizationKey) {
    // The name comes first: "Kit" with the tag "Title" is stored under "KitTitle". A later call
    // for the same pair replaces the key.
    m_Text.insert_or_assign(std::string(offerName) + std::string(tag), std::move(localizationKey));
}

const std::string* OfferTextFormatter::FindKey(std::string_view tag, const Offer& offer) const {
    const auto found = m_Text.find(offer.Name() + std::string(tag));
    if (found != m_Text.end()) {
        // Points into the map; std::map keeps its entries in place when others are added.
        return &found->second;
    }
    if (const auto content = offer.GetContentName()) {
        const auto byContent = m_Text.find(*content + std::string(tag));
        if (byContent != m_Text.end()) {
            return &byContent->second;
        }
    }
    return nullptr;
}

std::optional<std::string> OfferTextFormatter::GetText(std::string_view tag, const Offer& offer) const {
    const std::string* key = FindKey(tag, offer);
    // No key and no localization both give nullopt, which a caller can tell from an empty text.
    if (key == nullptr || !m_Localization) {
        return std::nullopt;
    }
    // Titles skip Format, so Resolve is not consulted for them.
    if (tag == OfferTextTag::Title) {
        return m_Localization->Translate(*key);
    }
    return m_Localization->Format(*key,
                                  [this, &offer](std::string_view name) { return Resolve(name, offer); });
}

TextUtils::FormatArg OfferTextFormatter::Resolve(std::string_view name, const Offer& offer) const {
    if (name == "Discount") {
        const auto content = offer.GetContentName();
        if (!content || !m_DiscountCounter) {
            // An unknown discount reads as 0 instead of becoming a null argument.
            return TextUtils::FormatArg(0U);
        }
        return TextUtils::FormatArg(m_DiscountCounter->EvaluateDiscount(*content).Percents);
    }
    return m_ArgsProvider ? m_ArgsProvider(name) : TextUtils::FormatArg();
}

}  // namespace OffersSystem
