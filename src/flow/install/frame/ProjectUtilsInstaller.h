#pragma once

#include <string>
#include <string_view>

#include "di/Container.h"

namespace ProjectUtils {

// The application's infrastructure: update dispatcher, guards, sessions, time in game, worker,
// services and the app-store page.
class ProjectUtilsInstaller final : public di::IInstaller {
public:
    // The store's host; empty by default, and then the store page opens nothing.
    static constexpr std::string_view AppStoreHostSetting = "AppStoreHost";

    void InstallBindings(di::Container& container) override;

    // The application's page in the store; empty without a host or with one the host rule refuses.
    static std::string AppStoreUrl(const std::string& host, const std::string& identifier);
};

}  // namespace ProjectUtils
