/*
 * Declares a save-data encoder whose two directions each return an optional, so either one can
 * give no result.
 */
#pragma once

#include "analytics/publisher/IBrimbleSaveDataEncoder.h"

namespace Common::BrimbleAnalytics {

class Base64BrimbleSaveDataEncoder final : public IBrimbleSaveDataEncoder {
public:
    std::optional<std::string> Encode(std::string_view data) override;
    std::optional<std::string> Decode(std::string_view data) override;
};

}  // namespace Common::BrimbleAnalytics
