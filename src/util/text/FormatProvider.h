#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/culture/Culture.h"
#include "util/text/FormatArg.h"

namespace TextUtils {

class IFormatProvider;

// Turns one argument into text for a placeholder; the format specifier is the text after ":" (empty without).
class ICustomFormatter {
public:
    virtual ~ICustomFormatter() = default;

    virtual std::string Format(std::string_view specifier, const FormatArg& arg,
                               const IFormatProvider* provider) const = 0;
};

// What formatting asks of its surroundings: the culture numbers and dates follow, and optionally
// a custom formatter that takes every argument first.
class IFormatProvider {
public:
    virtual ~IFormatProvider() = default;

    virtual const ICustomFormatter* GetCustomFormatter() const { return nullptr; }
    virtual const platform::Culture& GetCulture() const = 0;
};

// A culture on its own as a provider.
class CultureFormatProvider final : public IFormatProvider {
public:
    explicit CultureFormatProvider(std::shared_ptr<const platform::Culture> culture)
        : m_Culture(culture != nullptr ? std::move(culture) : platform::Culture::Invariant()) {}

    const platform::Culture& GetCulture() const override { return *m_Culture; }

private:
    std::shared_ptr<const platform::Culture> m_Culture;
};

}  // namespace TextUtils
