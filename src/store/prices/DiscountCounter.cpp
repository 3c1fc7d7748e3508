/*
 * Works out what a bundle saves against buying its members one by one. The lookup by name finds
 * the bundle in the catalogue and hands it to the second overload, which takes all prices from the
 * store and gives up with NoDiscount as soon as one cannot be compared.
 */
#include "store/prices/DiscountCounter.h"

namespace StoreItemsIntegration {

using ProjectUtils::Decimal;

Discount DiscountCounter::EvaluateDiscount(std::string_view itemName) {
    const StoreItems::ItemPtr item = m_Library->GetItem(itemName);
    if (!item || !item->AsBundle()) {
        return Discount::NoDiscount();
    }
    return EvaluateDiscount(*item->AsBundle());
}

Discount DiscountCounter::EvaluateDiscount(const StoreItems::BundleItem& bundle) {
    const auto own = m_Store->GetProduct(bundle.Name());
    if (!own || own->Price().Value <= Decimal()) {
        return Discount::NoDiscount();
    }
    Decimal sum;
    for (const StoreItems::ItemPtr& member : bundle.Items()) {
        // A partial sum would understate the old price, so one member without a product or in
        // another currency rules out the whole comparison.
        const auto product = m_Store->GetProduct(member->Name());
        if (!product || product->Price().Currency != own->Price().Currency) {
            return Discount::NoDiscount();
        }
        sum += product->Price().Value;
    }
    // Also covers a bundle without members, and keeps Percents from dividing by zero.
    if (sum <= Decimal()) {
        return Discount::NoDiscount();
    }
    return {m_PriceFormatter->Format({sum, own->Price().Currency}), Percents(sum, own->Price().Value)};
}

std::uint32_t DiscountCounter::Percents(const Decimal& full, const Decimal& discounted) {
    const Decimal saving = Decimal(1) - discounted / full;
    if (saving <= Decimal()) {
        return 0;
    }
    // 4.99 against 7.97 saves about 37.4 percent, which is 7.48 fives, rounded to 7, so 35.
    const Decimal fives = (Decimal(100) * saving / Decimal(5)).Round(0);
    return static_cast<std::uint32_t>(fives.ToDouble()) * 5u;
}

}  // namespace StoreItemsIntegration
