#pragma once

#include <string>
#include <string_view>

namespace platform {

// Who the application is: the store identifier, the version of this build and the name shown
// to the player.
struct ApplicationInfo {
    static constexpr std::string_view DefaultIdentifier = "com.kelvashor.lifesim";
    static constexpr std::string_view DefaultProductName = "Life Simulator";

    std::string Identifier;
    std::string Version;
    std::string ProductName;

    // This build's identity; the version comes from the build.
    static ApplicationInfo Current();
};

}  // namespace platform
