#pragma once

#include <string>
#include <string_view>

namespace SupportSystem {

// The seven addresses of the game server.
struct GameServerUrls {
    // The game server's address, e.g. "https://game.example.com"; no scheme means https, plain
    // http only to this computer. Empty or refused: every address is empty and nothing is sent.
    static constexpr std::string_view HostSetting = "GameServerHost";

    std::string Load;
    std::string Save;
    std::string CheckMail;
    std::string MarkAsRead;
    std::string NotifyReferrer;
    // "{0}" stands for the sign-in service.
    std::string LogIn;
    std::string LogOut;

    // The addresses under the host the server-host rule accepts; all empty otherwise.
    static GameServerUrls ForHost(std::string_view host);
    bool IsEmpty() const { return Load.empty(); }
};

}  // namespace SupportSystem
