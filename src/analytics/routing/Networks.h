#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Statistics {

// The analytics networks a reporter serves and a report is meant for.
using NetworkList = std::vector<std::string>;

struct Networks {
    static constexpr std::string_view Amplitude = "Amplitude";
    static constexpr std::string_view Firebase = "Firebase";
    static constexpr std::string_view Facebook = "Facebook";
    static constexpr std::string_view Adjust = "Adjust";
    static constexpr std::string_view AppsFlyer = "AppsFlyer";
    static constexpr std::string_view ByteBrew = "ByteBrew";
};

// A reporter's place in a fan-out: lower first, equal ones in binding order.
struct ReportersOrder {
    static constexpr int Pre = -1;
    static constexpr int Normal = 0;
    static constexpr int Post = 1;
};

}  // namespace Statistics
