#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace ProjectUtils {

// Compares dotted version texts part by part as numbers: 1.10 is later than 1.9, 1.2 equals 1.2.0.
// Also a "less" comparer for sorting, where a missing version (nullopt) sorts first.
class VersionComparer {
public:
    // 1 when version0 is the later one, -1 when it is the earlier one, 0 when they are equal.
    static int Compare(std::string_view version0, std::string_view version1);

    template <typename T>
    requires std::same_as<std::remove_cvref_t<T>, std::optional<std::string>>
    static int Compare(const T& version0, const T& version1) {
        if (!version0 || !version1) {
            return version0 ? 1 : (version1 ? -1 : 0);
        }
        return Compare(std::string_view(*version0), std::string_view(*version1));
    }

    bool operator()(std::string_view version0, std::string_view version1) const {
        return Compare(version0, version1) < 0;
    }
    template <typename T>
    requires std::same_as<std::remove_cvref_t<T>, std::optional<std::string>>
    bool operator()(const T& version0, const T& version1) const { return Compare(version0, version1) < 0; }
};

}  // namespace ProjectUtils
