#pragma once

#include <string>
#include <string_view>

namespace platform {

class CurrencySymbols {
public:
    // The symbol a culture writes for an ISO currency code ("USD" in "en": "$"); the code itself
    // when the platform knows no symbol for it.
    static std::string Get(std::string_view code, std::string_view cultureName);
};

}  // namespace platform
