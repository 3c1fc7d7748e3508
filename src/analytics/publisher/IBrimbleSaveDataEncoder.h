#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Common::BrimbleAnalytics {

// Text to text, both ways; none for an empty input or one that does not decode.
class IBrimbleSaveDataEncoder {
public:
    virtual ~IBrimbleSaveDataEncoder() = default;
    virtual std::optional<std::string> Encode(std::string_view data) = 0;
    virtual std::optional<std::string> Decode(std::string_view data) = 0;
};

}  // namespace Common::BrimbleAnalytics
