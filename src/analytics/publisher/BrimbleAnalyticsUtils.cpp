/*
 * Turns names into snake case, treating ASCII capitals alone as capitals; other bytes are copied
 * unchanged.
 */
#include "analytics/publisher/BrimbleAnalyticsUtils.h"

#include <algorithm>

namespace Common::BrimbleAnalytics {
namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

}  // namespace

std::string BrimbleAnalyticsUtils::ToSnakeCase(std::string_view str) {
    if (std::none_of(str.begin(), str.end(), IsUpper)) {
        return std::string(str);
    }
    std::string out;
    out.reserve(str.size() + 4);
    for (std::size_t i = 0; i < str.size(); ++i) {
        const char c = str[i];
        if (!IsUpper(c)) {
            out += c;
            continue;
        }
        // At index 0 the letter is compared with itself, which gives false and avoids reading
        // before the text.
        const bool afterNonUpper = !IsUpper(str[i - (i > 0 ? 1 : 0)]);
        const bool beforeLower = i + 1 < str.size() && IsLower(str[i + 1]);
        if (i > 0 && (afterNonUpper || beforeLower)) {
            out += Delimiter;
        }
        out += static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace Common::BrimbleAnalytics
