#pragma once

#include <memory>
#include <string>

#include "values/IUrlOpener.h"

namespace ProjectUtils {

// Opens the application's page in the device's app store (rate-us, forced update).
class OpenAppStoreManager {
public:
    // An empty address counts as none: OpenStore then does nothing.
    OpenAppStoreManager(std::shared_ptr<IUrlOpener> urlOpener, std::string url);

    void OpenStore();

private:
    std::shared_ptr<IUrlOpener> m_UrlOpener;
    std::string m_StoreURL;
};

}  // namespace ProjectUtils
