/*
 * Passes m_Location to the injected URLManager, which resolves it to an address.
 */
#include "util/web/OpenURLBehaviour.h"

namespace ProjectUtils {

void OpenURLBehaviour::Open() {
    if (m_URLManager) {
        m_URLManager->Open(m_Location);
    }
}

}  // namespace ProjectUtils
