#pragma once

#include <memory>
#include <string>
#include <vector>

#include "util/localization/Localization.h"
#include "util/text/NamedArgsFormatter.h"

namespace SpacePortDialog {

// The dialogs' texts: localized formats filled from named arguments.
class MessageBuilder {
public:
    MessageBuilder(std::shared_ptr<const LocalizationUtils::Localization> localization,
                   std::vector<std::string> formats, TextUtils::NamedArgsFormatter::Resolver arguments)
        : m_Localization(std::move(localization)),
          m_Formats(std::move(formats)),
          m_Arguments(std::move(arguments)) {}

    // Empty for a step beyond the formats or a format without a text.
    std::string GetMessage(std::size_t step) const {
        if (step >= m_Formats.size() || !m_Localization) {
            return {};
        }
        return m_Localization->Format(m_Formats[step], m_Arguments).value_or(std::string());
    }

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::vector<std::string> m_Formats;
    TextUtils::NamedArgsFormatter::Resolver m_Arguments;
};

}  // namespace SpacePortDialog
