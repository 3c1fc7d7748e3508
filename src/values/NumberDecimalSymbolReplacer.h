#pragma once

#include <string>

#include "values/Decimal.h"

namespace ProjectUtils {

class NumberDecimalSymbolReplacer {
public:
    // Two digits after a "." whatever the language: 1.5 gives "1.50", 2.005 gives "2.01".
    static std::string Get(const Decimal& value) { return value.ToString(2); }
};

}  // namespace ProjectUtils
