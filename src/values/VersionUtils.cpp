/*
 * Looks for a second dot behind the first and copies the text before it; parts are not read as
 * numbers, so empty ones pass through.
 */
#include "values/VersionUtils.h"

#include <string>
#include <string_view>

namespace ProjectUtils {

std::string VersionUtils::RemovePatchPart(std::string_view version) {
    const auto first = version.find('.');
    if (first == std::string_view::npos) {
        return std::string(version);
    }
    const auto second = version.find('.', first + 1);
    return std::string(second == std::string_view::npos ? version : version.substr(0, second));
}

}  // namespace ProjectUtils
