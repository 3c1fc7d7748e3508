/*
 * Keeps a format and perhaps a best-item placeholder for each category, and joins them with the
 * glossary and the items info when Format is called. SetTexts must run for a category before its
 * items can give any text.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/queries/ItemsInfoResolver.h"
#include "ui/items/cells/texts/PremiumInfoFormatterBehaviour.h"
#include "ui/items/glossary/Glossary.h"
#include "ui/items/model/Item.h"
#include "util/localization/LocalizedString.h"

namespace ItemsView {

// The best item's placeholder, else the format filled with the title of the similar plain item.
class PremiumInfoFormatter final : public PremiumInfoFormatterBehaviour::IFormatter {
public:
    // Both pointers must be non-null, as Format relies on them.
    PremiumInfoFormatter(std::shared_ptr<const ItemsTexts::Glossary> glossary,
                         std::shared_ptr<const GameCore::ItemsInfoResolver> itemsInfo);
    // Leaving out the placeholder keeps one set earlier for the category.
    void SetTexts(std::string category, LocalizationUtils::LocalizedString format,
                  std::optional<LocalizationUtils::LocalizedString> bestItemPlaceholder = std::nullopt);
    std::string Format(const Item& item) const override;

private:
    std::shared_ptr<const ItemsTexts::Glossary> m_Glossary;
    std::shared_ptr<const GameCore::ItemsInfoResolver> m_ItemsInfo;
    // Holds localized strings rather than finished text; Format calls ToString each time.
    std::map<std::string, LocalizationUtils::LocalizedString, std::less<>> m_Formats;
    std::map<std::string, LocalizationUtils::LocalizedString, std::less<>> m_BestItemPlaceholders;
};

}  // namespace ItemsView
