#pragma once

#include <string>
#include <string_view>

namespace ProjectUtils {

class VersionUtils {
public:
    // The text before the second dot: 1.9.3 gives 1.9; a version with fewer dots stays as it is.
    static std::string RemovePatchPart(std::string_view version);
};

}  // namespace ProjectUtils
