#pragma once

#include <string>
#include <string_view>

namespace ProjectUtils {

// The application's version and the versions the save is compared against.
struct VersionHistory {
    static constexpr std::string_view PrevMinCompatibleVersion = "1.6.0";
    static constexpr std::string_view InvestmentsCompatibleMinVersion = "1.6.0";
    static constexpr std::string_view NewInvestmentsCompatibleMinVersion = "1.9.0";
    static constexpr std::string_view PetsCompatibleMinVersion = "1.6.0";
    static constexpr std::string_view NewPetsCompatibleMinVersion = "1.9.0";
    static constexpr std::string_view MinCompatibleVersion = "1.7.6";
    static constexpr std::string_view EducationCompatibleMinVersion = "1.7.6";

    // Read once from the platform.
    static const std::string& CurrentVersion();
};

}  // namespace ProjectUtils
