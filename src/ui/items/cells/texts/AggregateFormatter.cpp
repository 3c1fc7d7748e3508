/*
 * Hands an item to the formatter of its category, or to the default one.
 */
#include "ui/items/cells/texts/AggregateFormatter.h"

namespace ItemsView {

AggregateFormatter::AggregateFormatter(
    std::shared_ptr<const PremiumInfoFormatterBehaviour::IFormatter> defaultFormatter)
    : m_DefaultFormatter(std::move(defaultFormatter)) {}

void AggregateFormatter::SetFormatter(
    std::string category, std::shared_ptr<const PremiumInfoFormatterBehaviour::IFormatter> formatter) {
    // Registering a category again replaces its earlier formatter.
    m_CustomFormatters[std::move(category)] = std::move(formatter);
}

std::string AggregateFormatter::Format(const Item& item) const {
    auto found = m_CustomFormatters.find(item.Category());
    // A null registered for a category still takes precedence over the default, so such items get
    // empty text.
    const auto& formatter = found != m_CustomFormatters.end() ? found->second : m_DefaultFormatter;
    return formatter != nullptr ? formatter->Format(item) : std::string();
}

}  // namespace ItemsView
