/*
 * Chooses the formatter for an argument by its stored type and falls back to DefaultFormatter when
 * none is registered. The context is also the provider handed to formatters, so they read the
 * culture set here.
 */
#include "util/text/FormatContext.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/culture/Culture.h"
#include "util/text/DefaultFormatter.h"
#include "util/text/ICustomFormatter.h"
#include "util/text/IFormatProvider.h"

namespace TextUtils {

FormatContext::FormatContext() : FormatContext(platform::Culture::Current()) {}

FormatContext::FormatContext(std::shared_ptr<const platform::Culture> culture) {
    SetFormatProvider(std::move(culture));
}

void FormatContext::SetFormatProvider(std::shared_ptr<const platform::Culture> culture) {
    // The pointer is never left null, because GetCulture dereferences it without a check.
    m_DefaultFormatProvider = culture != nullptr ? std::move(culture) : platform::Culture::Invariant();
}

void FormatContext::SetFormatter(std::type_index argType, std::shared_ptr<const ICustomFormatter> formatter) {
    if (formatter == nullptr) {
        m_Formatters.erase(argType);
        return;
    }
    m_Formatters[argType] = std::move(formatter);
}

std::string FormatContext::Format(const FormatArg& arg) const {
    // Passing the context itself as provider makes the result follow its culture.
    return Format({}, arg, this);
}

std::string FormatContext::Format(std::string_view specifier, const FormatArg& arg,
                                  const IFormatProvider* provider) const {
    // A null argument skips the lookup, so registered formatters are not called for it from here.
    if (!arg.IsNull()) {
        if (auto it = m_Formatters.find(arg.Type()); it != m_Formatters.end()) {
            return it->second->Format(specifier, arg, provider);
        }
    }
    return DefaultFormatter::FormatValue(specifier, arg, provider);
}

}  // namespace TextUtils
