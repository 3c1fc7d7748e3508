/*
 * Wraps a culture as a format provider and overrides only GetCulture().
 */
#pragma once

#include <memory>

#include "platform/culture/Culture.h"

namespace TextUtils {

class IFormatProvider;

// A culture on its own as a provider.
class CultureFormatProvider final : public IFormatProvider {
public:
    // A null culture is replaced by the invariant one, so that GetCulture() has an object to
    // dereference.
    explicit CultureFormatProvider(std::shared_ptr<const platform::Culture> culture)
        : m_Culture(culture != nullptr ? std::move(culture) : platform::Culture::Invariant()) {}

    const platform::Culture& GetCulture() const override { return *m_Culture; }

private:
    std::shared_ptr<const platform::Culture> m_Culture;
};

}  // namespace TextUtils
