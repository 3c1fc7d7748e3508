#include "util/web/SupportOpenURLBehaviour.h"

#include <string>

namespace ProjectUtils {

void SupportOpenURLBehaviour::Open() {
    if (!m_URLManager || !m_PlayerInfo) {
        return;
    }
    // URLManager escapes the body (spaces as %20, as mail clients expect).
    m_URLManager->Open(m_Location, {{std::string(BodyParameter), m_PlayerInfo->GetBody()}});
}

}  // namespace ProjectUtils
