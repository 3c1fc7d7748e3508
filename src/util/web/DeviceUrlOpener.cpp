/*
 * Checks each address before the platform's opener gets it; false means refused or not opened.
 */
#include "util/web/DeviceUrlOpener.h"

#include "engine/Log.h"
#include "values/Assert.h"

namespace ProjectUtils {

DeviceUrlOpener::DeviceUrlOpener(std::shared_ptr<platform::IUrlOpener> opener) : m_Opener(std::move(opener)) {
    DebugUtils::Assert::IsNotNull(m_Opener);
}

bool DeviceUrlOpener::Open(std::string_view url) {
    if (!platform::IsOpenableUrl(url)) {
        engine::Log::Warning("Refused to open an address that is no web, store or mail link");
        return false;
    }
    // A null opener that gets past the constructor's assert gives false here.
    return m_Opener && m_Opener->Open(url);
}

}  // namespace ProjectUtils
