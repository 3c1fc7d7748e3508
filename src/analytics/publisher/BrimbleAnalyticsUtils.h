#pragma once

#include <string>
#include <string_view>

namespace Common::BrimbleAnalytics {

struct BrimbleAnalyticsUtils {
    static constexpr std::string_view Delimiter = "_";

    // WinGame -> win_game, userID -> user_id, ABCDef -> abc_def; a text without capitals stays.
    static std::string ToSnakeCase(std::string_view str);
};

}  // namespace Common::BrimbleAnalytics
