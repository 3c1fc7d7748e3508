#pragma once

#include <string>
#include <string_view>

#include "util/text/ICustomFormatter.h"
#include "util/text/IFormatProvider.h"
#include "values/text/BigNumberFormatter.h"

namespace TextUtils {

// Lets the format context print BigNumber arguments with the amount formatter: the same text in
// every culture.
class BigNumberArgFormatter final : public ICustomFormatter {
public:
    explicit BigNumberArgFormatter(BigNumberFormatter formatter) : m_Formatter(std::move(formatter)) {}

    std::string Format(std::string_view specifier, const FormatArg& arg,
                       const IFormatProvider* provider) const override;

private:
    BigNumberFormatter m_Formatter;
};

}  // namespace TextUtils
