/*
 * Turns the held key or pattern into a format text and fills it with numbered arguments, named
 * arguments or a resolver. The overloads with arguments start from the plain ToString, so the text
 * is looked up anew each time. References are resolved before the arguments go in, so parentheses
 * inside an argument are not looked up here.
 */
#include "util/localization/LocalizedFormat.h"

#include <memory>
#include <span>
#include <string>

#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/text/CompositeFormat.h"
#include "util/text/NamedArg.h"
#include "util/text/NamedArgsFormatter.h"
#include "values/Assert.h"

namespace LocalizationUtils {

LocalizedFormat::LocalizedFormat(std::shared_ptr<const Localization> localization, std::string key)
    : m_Localization(std::move(localization)), m_Key(std::move(key)) {
    // The ToString overloads dereference the localization without a check of their own.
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

}  // namespace LocalizationUtils
