/*
 * Fills a localized format with an item's title and a value. The title is looked up in the
 * glossary at every call, and a missing title leaves the text without one instead of failing.
 */
#include "ui/items/requirements/DescriptionFormatter.h"

#include "util/localization/LocalizedFormat.h"
#include "util/text/NamedArg.h"
#include "util/text/NamedArgsFormatter.h"
#include "values/Assert.h"

namespace RequirementsView {

DescriptionFormatter::DescriptionFormatter(LocalizationUtils::LocalizedFormat format,
                                           std::shared_ptr<const ItemsTexts::Glossary> glossary)
    : m_Format(std::move(format)), m_ItemsGlossary(std::move(glossary)) {
    DebugUtils::Assert::IsNotNull(m_ItemsGlossary);
}

std::string DescriptionFormatter::GetDescription(const std::optional<std::string>& item,
                                                 const TextUtils::FormatArg& value) const {
    std::string title;
    // No item, an empty name and a name the glossary does not know all end the same way: {Item} is
    // replaced by an empty string.
    if (item && !item->empty() && m_ItemsGlossary) {
        title = m_ItemsGlossary->GetTitle(*item).value_or(std::string());
    }
    const TextUtils::NamedArg args[] = {{std::string(ItemNamedArg), title},
                                        {std::string(ValueNamedArg), value}};
    return m_Format.ToString(std::span<const TextUtils::NamedArg>(args));
}

}  // namespace RequirementsView
