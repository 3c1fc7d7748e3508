/*
 * Reads and writes typed local files on top of two untyped virtual calls: the templates convert
 * between T and JSON, and the implementing class does the file access. Conversion errors are
 * logged here instead of reaching the caller.
 */
#pragma once

#include <exception>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/publisher/BrimbleResult.h"
#include "engine/Log.h"

namespace Common::BrimbleAnalytics {

// The library's four local files. Init before the rest.
class IMessageSerializer {
public:
    virtual ~IMessageSerializer() = default;
    virtual void Init() = 0;
    virtual BrimbleResult<nlohmann::ordered_json> DeserializeJson(std::string_view fileName) = 0;
    // No data: logged, nothing written.
    virtual void SerializeJson(const nlohmann::ordered_json* data, std::string_view typeName,
                               std::string_view fileName) = 0;

    template <class T>
    BrimbleResult<T> Deserialize(std::string_view fileName) {
        auto json = DeserializeJson(fileName);
        if (!json.IsExist) {
            return {};
        }
        try {
            // get throws when the JSON does not have the shape of T; the caller then sees the same
            // IsExist false as for a file that could not be loaded.
            return {json.Object->template get<T>(), true};
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
            return {};
        }
    }

    template <class T>
    void Serialize(const T& data, std::string_view typeName, std::string_view fileName) {
        nlohmann::ordered_json json;
        try {
            json = data;
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
            // Returning before SerializeJson keeps a failed conversion from replacing the stored
            // file.
            return;
        }
        SerializeJson(&json, typeName, fileName);
    }
};

}  // namespace Common::BrimbleAnalytics
