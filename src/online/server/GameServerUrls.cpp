/*
 * Builds the game server's addresses by appending fixed paths to one base address.
 */
#include "online/server/GameServerUrls.h"

#include "platform/web/ServerHost.h"

namespace SupportSystem {

GameServerUrls GameServerUrls::ForHost(std::string_view host) {
    const std::string base = platform::ServerBaseUrl(HostSetting, host);
    if (base.empty()) {
        return {};
    }
    // The values fill the struct's fields in declaration order, so reordering either side alone
    // would mix up the addresses.
    return {base + "/api/data/get",       base + "/api/data/set", base + "/api/mail",
            base + "/api/mail/seen",      base + "/api/referral", base + "/api/auth/{0}",
            base + "/api/auth/{0}/logout"};
}

}  // namespace SupportSystem
