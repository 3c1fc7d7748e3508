#include "analytics/publisher/Base64BrimbleSaveDataEncoder.h"

#include "platform/Base64.h"

namespace Common::BrimbleAnalytics {

std::optional<std::string> Base64BrimbleSaveDataEncoder::Encode(std::string_view data) {
    return data.empty() ? std::nullopt : std::optional<std::string>(platform::Base64Encode(data));
}

std::optional<std::string> Base64BrimbleSaveDataEncoder::Decode(std::string_view data) {
    return data.empty() ? std::nullopt : platform::Base64Decode(data);
}

}  // namespace Common::BrimbleAnalytics
