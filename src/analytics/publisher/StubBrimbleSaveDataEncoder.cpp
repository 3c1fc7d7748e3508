/*
 * Hands the data back unchanged in both directions, as a string that owns its own copy, and turns
 * empty input into no value.
 */
#include "analytics/publisher/StubBrimbleSaveDataEncoder.h"

namespace Common::BrimbleAnalytics {

std::optional<std::string> StubBrimbleSaveDataEncoder::Encode(std::string_view data) {
    return data.empty() ? std::nullopt : std::optional<std::string>(data);
}

std::optional<std::string> StubBrimbleSaveDataEncoder::Decode(std::string_view data) {
    return data.empty() ? std::nullopt : std::optional<std::string>(data);
}

}  // namespace Common::BrimbleAnalytics
