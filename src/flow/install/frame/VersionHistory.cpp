#include "flow/install/frame/VersionHistory.h"

#include "platform/ApplicationInfo.h"

namespace ProjectUtils {

const std::string& VersionHistory::CurrentVersion() {
    static const std::string version = platform::ApplicationInfo::Current().Version;
    return version;
}

}  // namespace ProjectUtils
