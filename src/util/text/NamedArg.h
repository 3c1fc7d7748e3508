/*
 * Pairs a placeholder name with the value that fills it.
 */
#pragma once

#include <string>

#include "util/text/FormatArg.h"

namespace TextUtils {

struct NamedArg {
    std::string Name;
    FormatArg Arg;
};

}  // namespace TextUtils
