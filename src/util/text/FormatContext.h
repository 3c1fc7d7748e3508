#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/culture/Culture.h"
#include "util/text/ICustomFormatter.h"
#include "util/text/IFormatContext.h"
#include "util/text/IFormatProvider.h"

namespace TextUtils {

// The one format context of the game: the current language's culture, and a formatter per
// argument type (BigNumber, Duration, PluralNoun) that every placeholder of a localized text goes
// through. Values of other types print in the culture.
class FormatContext final : public IFormatContext, public ICustomFormatter {
public:
    // The culture of the user's environment.
    FormatContext();
    explicit FormatContext(std::shared_ptr<const platform::Culture> culture);

    void SetFormatProvider(std::shared_ptr<const platform::Culture> culture);
    const std::shared_ptr<const platform::Culture>& GetFormatProvider() const {
        return m_DefaultFormatProvider;
    }

    // Registers or replaces the formatter for exactly this type (base types are not searched).
    void SetFormatter(std::type_index argType, std::shared_ptr<const ICustomFormatter> formatter);
    template <typename T>
    void SetFormatter(std::shared_ptr<const ICustomFormatter> formatter) {
        SetFormatter(std::type_index(typeid(T)), std::move(formatter));
    }

    // IFormatProvider: the context formats every argument itself, in its culture.
    const ICustomFormatter* GetCustomFormatter() const override { return this; }
    const platform::Culture& GetCulture() const override { return *m_DefaultFormatProvider; }

    // IFormatContext
    std::string Format(const FormatArg& arg) const override;
    // ICustomFormatter: the argument type's formatter, else the argument's own formatting.
    std::string Format(std::string_view specifier, const FormatArg& arg,
                       const IFormatProvider* provider) const override;

private:
    std::unordered_map<std::type_index, std::shared_ptr<const ICustomFormatter>> m_Formatters;
    std::shared_ptr<const platform::Culture> m_DefaultFormatProvider;
};

}  // namespace TextUtils
