#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/publisher/BrimbleResult.h"

namespace Common::BrimbleAnalytics {

// Records to and from texts, through an encoder.
class IBrimbleSerializer {
public:
    virtual ~IBrimbleSerializer() = default;
    // The empty text when it cannot be written (logged).
    virtual std::string SaveJson(const nlohmann::ordered_json& data, std::string_view typeName) = 0;
    // None (logged) for a text that does not decode or parse.
    virtual BrimbleResult<nlohmann::ordered_json> LoadJson(std::string_view stringData) = 0;

    template <class T>
    BrimbleResult<T> Load(std::string_view stringData) {
        auto json = LoadJson(stringData);
        if (!json.IsExist) {
            return {};
        }
        try {
            return {json.Object->template get<T>(), true};
        } catch (const std::exception& e) {
            LogLoadError(e.what());
            return {};
        }
    }

    static void LogLoadError(std::string_view error);
};

}  // namespace Common::BrimbleAnalytics
