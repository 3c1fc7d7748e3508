#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace ProjectUtils {

// The JSON of a server reply. Replies come from outside: a value nested deeper than any reply of
// ours is refused while it is read, before it costs memory or, later, the stack.
class ReplyJson {
public:
    static constexpr int MaxNesting = 64;

    // Throws nlohmann::json::parse_error when the text is not JSON, and std::invalid_argument
    // when arrays and objects nest deeper than maxNesting.
    static nlohmann::json Parse(std::string_view text, int maxNesting = MaxNesting);
};

}  // namespace ProjectUtils
