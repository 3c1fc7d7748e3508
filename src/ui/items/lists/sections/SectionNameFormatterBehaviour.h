/*
 * Declares the formatter that names list sections. Injection calls Init with an optional context
 * and localization; the localization is kept for Format and both go on to the base class, while
 * the configured titles are read at each call.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"
#include "util/text/FormatContext.h"
#include "util/text/IFormatContext.h"
#include "util/views/FormatterBehaviour.h"

namespace ItemsListView {

// The name of a list section: the title set for it, else the text "GUI/" + the section.
class SectionNameFormatterBehaviour final : public ProjectUtils::FormatterBehaviour<std::string>,
                                            public ProjectUtils::Injectable<SectionNameFormatterBehaviour> {
public:
    struct Config {
        std::string Section;
        LocalizationUtils::LocalizedText Text;
    };

    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization) {
        // Taken before the next line moves the argument on; in the reverse order this would read a
        // moved-from value.
        m_Localization = localization;
        FormatterBehaviour::Init(std::move(context), std::move(localization));
    }

    // Searched in order, so of two entries with the same Section the first is used.
    std::vector<Config> m_Titles;

protected:
    std::string Format(const TextUtils::IFormatContext& context, const std::string& format,
                       const std::string& section) const override;

private:
    // While this is null, Format returns an empty string even for a section that has a title.
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};

}  // namespace ItemsListView
