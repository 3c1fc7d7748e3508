#pragma once

#include <string>

namespace Common::BrimbleAnalytics {

struct RequestResult {
    std::string Result;  // the reply body, or empty
    bool IsSucess = false;
    std::string Error;  // empty on success
};

}  // namespace Common::BrimbleAnalytics
