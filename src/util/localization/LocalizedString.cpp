#include "util/localization/LocalizedString.h"

#include "util/text/CompositeFormat.h"
#include "values/Assert.h"

namespace LocalizationUtils {

LocalizedString::LocalizedString(const std::shared_ptr<const Localization>& localization, std::string key)
    : m_Table(localization != nullptr ? localization->GetTable() : nullptr), m_Key(std::move(key)) {
    DebugUtils::Assert::IsNotNull(localization);
}

std::string LocalizedString::ToString() const {
    if (m_Table != nullptr) {
        if (const std::string* text = m_Table->Find(m_Key)) {
            return *text;
        }
    }
    return m_Key;
}

std::string ResolveKeyOrPattern(const Localization& localization, std::string_view keyOrPattern) {
    if (auto text = localization.Translate(keyOrPattern)) {
        return *std::move(text);
    }
    if (LocalizationPatternBuilder::CouldBePattern(keyOrPattern)) {
        return localization.TranslatePattern(keyOrPattern);
    }
    return std::string(keyOrPattern);
}

LocalizedFormat::LocalizedFormat(std::shared_ptr<const Localization> localization, std::string key)
    : m_Localization(std::move(localization)), m_Key(std::move(key)) {
    DebugUtils::Assert::IsNotNull(m_Localization);
}

std::string LocalizedFormat::ToString() const {
    return ResolveKeyOrPattern(*m_Localization, m_Key);
}

std::string LocalizedFormat::ToString(std::span<const TextUtils::FormatArg> args) const {
    return TextUtils::CompositeFormat::Format(&m_Localization->GetFormatProvider(), ToString(), args);
}

std::string LocalizedFormat::ToString(std::span<const TextUtils::NamedArg> args) const {
    return TextUtils::NamedArgsFormatter::Format(&m_Localization->GetFormatProvider(), ToString(), args);
}

std::string LocalizedFormat::ToString(const TextUtils::NamedArgsFormatter::Resolver& args) const {
    return TextUtils::NamedArgsFormatter::Format(&m_Localization->GetFormatProvider(), ToString(), args);
}

std::string LocalizedText::ToString(const Localization& localization) const {
    return ResolveKeyOrPattern(localization, m_LocalizationPattern);
}

std::string LocalizedTextExtension::Translate(const Localization& localization, const LocalizedText& text) {
    return text.ToString(localization);
}

std::string LocalizedTextExtension::Format(const Localization& localization, const LocalizedText& text,
                                           std::span<const TextUtils::FormatArg> args) {
    return TextUtils::CompositeFormat::Format(&localization.GetFormatProvider(), text.ToString(localization),
                                              args);
}

std::string LocalizedTextExtension::Format(const Localization& localization, const LocalizedText& text,
                                           std::span<const TextUtils::NamedArg> args) {
    return TextUtils::NamedArgsFormatter::Format(&localization.GetFormatProvider(),
                                                 text.ToString(localization), args);
}

std::string LocalizedTextExtension::Format(const Localization& localization, const LocalizedText& text,
                                           const TextUtils::NamedArgsFormatter::Resolver& args) {
    return TextUtils::NamedArgsFormatter::Format(&localization.GetFormatProvider(),
                                                 text.ToString(localization), args);
}

}  // namespace LocalizationUtils
