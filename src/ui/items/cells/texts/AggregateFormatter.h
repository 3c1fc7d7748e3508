/*
 * Puts several item formatters behind one IFormatter, so a caller holds a single object while the
 * text depends on the item's category.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "ui/items/cells/texts/PremiumInfoFormatterBehaviour.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

class AggregateFormatter final : public PremiumInfoFormatterBehaviour::IFormatter {
public:
    // The default may be null; categories without their own formatter then give empty text.
    explicit AggregateFormatter(
        std::shared_ptr<const PremiumInfoFormatterBehaviour::IFormatter> defaultFormatter);
    void SetFormatter(std::string category,
                      std::shared_ptr<const PremiumInfoFormatterBehaviour::IFormatter> formatter);
    std::string Format(const Item& item) const override;

private:
    // The transparent comparison allows lookups by string-like keys.
    std::map<std::string, std::shared_ptr<const PremiumInfoFormatterBehaviour::IFormatter>, std::less<>>
        m_CustomFormatters;
    std::shared_ptr<const PremiumInfoFormatterBehaviour::IFormatter> m_DefaultFormatter;
};

}  // namespace ItemsView
