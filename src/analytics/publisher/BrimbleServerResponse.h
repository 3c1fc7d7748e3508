#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Common::BrimbleAnalytics {

// The collector's envelope; no request reads it yet.
template <class TData>
struct BrimbleServerResponse {
    std::int32_t Status = 0;
    std::optional<std::string> Error;
    std::optional<TData> Data;

    bool IsSuccess() const { return !Error || Error->empty(); }
};

}  // namespace Common::BrimbleAnalytics
