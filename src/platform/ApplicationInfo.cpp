/*
 * Joins the fixed identifier and product name with the build's LIFESIM_VERSION.
 */
#include "platform/ApplicationInfo.h"

namespace platform {

ApplicationInfo ApplicationInfo::Current() {
    return ApplicationInfo{std::string(DefaultIdentifier), LIFESIM_VERSION, std::string(DefaultProductName)};
}

}  // namespace platform
