#pragma once

#include <string_view>

#include "di/Container.h"
#include "di/IInstaller.h"

namespace ProjectUtils {

// The platform's side of web requests and links: the transport (libcurl on its own thread,
// completions on the engine's queue) as platform::IWebTransport, and the game's IUrlOpener over
// the platform's. Needs engine::Engine, platform::ISettings and platform::IUrlOpener. Senders are
// made by their users, one each (WebRequestSender has its Inject list).
class WebRequestsInstaller final : public di::IInstaller {
public:
    // The largest reply taken, in bytes; missing or not above 0: the transport's default, sized
    // for the game's JSON replies.
    static constexpr std::string_view MaxReplyBytesSetting = "MaxReplyBytes";

    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
