#pragma once

#include <string_view>

#include "di/IInstaller.h"

namespace ProjectUtils {

// The server-synchronised clock: the clock and its tuner, their savers, the manager that tells
// the server-time handlers, the time request and the task that syncs, and the retention info
// that stands on them.
class ServerTimeInstaller final : public di::IInstaller {
public:
    // The time server's address, e.g. "https://time.example.com" (no scheme means https; plain
    // http only to this computer); empty or refused: no request is sent and server time stays
    // unavailable.
    static constexpr std::string_view TimeServerHostSetting = "TimeServerHost";
    // A server that accepts and never answers must not hold the only request of a run.
    static constexpr int TimeoutInSeconds = 10;

    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
