#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "util/web/SupportMailInfo.h"
#include "util/web/URLManager.h"

namespace ProjectUtils {

// Opens a new mail at its location ("Support") with the build, the device and the player's id
// filled in as the body.
class SupportOpenURLBehaviour : public engine::Behaviour, public Injectable<SupportOpenURLBehaviour> {
public:
    static constexpr std::string_view BodyParameter = "body";

    using Inject = di::Deps<di::Optional<URLManager>, SupportMailInfo>;
    void Init(di::Optional<URLManager> urlManager, std::shared_ptr<SupportMailInfo> playerInfo) {
        m_URLManager = std::move(urlManager);
        m_PlayerInfo = std::move(playerInfo);
    }

    // Set in the template.
    std::string m_Location{URLManager::SupportLocation};

    void Open();

private:
    di::Optional<URLManager> m_URLManager;
    std::shared_ptr<SupportMailInfo> m_PlayerInfo;
};

}  // namespace ProjectUtils
