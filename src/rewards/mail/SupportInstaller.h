#pragma once

#include <memory>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "online/server/RequestSender.h"

namespace SupportSystem {

// The game server's side of the game: the player's identity, the save channel (stamped, not
// uploaded as installed), the mail and its rewards dialog.
class SupportInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    // A sender of its own for each user, so that one never waits for another.
    static std::unique_ptr<RequestSender> CreateRequestSender(di::Container& context);
};

}  // namespace SupportSystem
