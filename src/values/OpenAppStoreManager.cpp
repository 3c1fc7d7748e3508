/*
 * Hands the stored address to the URL opener each time the store is asked for; a null opener is
 * skipped like an empty address.
 */
#include "values/OpenAppStoreManager.h"

#include "values/Assert.h"

namespace ProjectUtils {

OpenAppStoreManager::OpenAppStoreManager(std::shared_ptr<IUrlOpener> urlOpener, std::string url)
    : m_UrlOpener(std::move(urlOpener)), m_StoreURL(std::move(url)) {
    DebugUtils::Assert::IsNotNull(m_UrlOpener);
}

void OpenAppStoreManager::OpenStore() {
    if (m_StoreURL.empty() || !m_UrlOpener) {
        return;
    }
    m_UrlOpener->Open(m_StoreURL);
}

}  // namespace ProjectUtils
