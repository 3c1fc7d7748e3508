#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/items/glossary/Glossary.h"
#include "util/localization/LocalizedFormat.h"
#include "util/localization/LocalizedString.h"
#include "util/text/FormatArg.h"

namespace RequirementsView {

// A line's text: its format with the required item's title as {Item} and its value as {Value}.
class DescriptionFormatter {
public:
    static constexpr std::string_view ItemNamedArg = "Item";
    static constexpr std::string_view ValueNamedArg = "Value";

    DescriptionFormatter(LocalizationUtils::LocalizedFormat format,
                         std::shared_ptr<const ItemsTexts::Glossary> glossary);

    std::string GetDescription(const std::optional<std::string>& item,
                               const TextUtils::FormatArg& value) const;

private:
    LocalizationUtils::LocalizedFormat m_Format;
    std::shared_ptr<const ItemsTexts::Glossary> m_ItemsGlossary;
};

}  // namespace RequirementsView
