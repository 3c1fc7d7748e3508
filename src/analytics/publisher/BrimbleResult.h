#pragma once

#include <optional>

namespace Common::BrimbleAnalytics {

// What a read gave: the value, and whether reading succeeded.
template <class T>
struct BrimbleResult {
    std::optional<T> Object;
    bool IsExist = false;
};

}  // namespace Common::BrimbleAnalytics
