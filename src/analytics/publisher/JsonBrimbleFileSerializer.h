#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/publisher/BrimbleResult.h"
#include "engine/Log.h"

namespace Common::BrimbleAnalytics {

// Reads and writes one JSON document per file, indented. Never throws to the caller: a failure
// is logged and gives IsExist false or leaves the old file.
class JsonBrimbleFileSerializer {
public:
    void Save(const nlohmann::ordered_json& data, std::string_view typeName,
              const std::filesystem::path& path);
    // The file's text, or none (logged).
    std::optional<std::string> GetJson(const std::filesystem::path& path);
    BrimbleResult<nlohmann::ordered_json> LoadJson(const std::filesystem::path& path);

    template <class T>
    void Save(const T& data, std::string_view typeName, const std::filesystem::path& path) {
        nlohmann::ordered_json json;
        try {
            json = data;
        } catch (const std::exception& e) {
            LogSaveError(e.what(), typeName);
            return;
        }
        Save(json, typeName, path);
    }

    template <class T>
    BrimbleResult<T> Load(const std::filesystem::path& path) {
        auto json = LoadJson(path);
        if (!json.IsExist) {
            return {};
        }
        try {
            return {json.Object->template get<T>(), true};
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
            return {};
        }
    }

    static void LogSaveError(std::string_view message, std::string_view typeName);

private:
    std::optional<std::string> Read(const std::filesystem::path& path, std::string_view operation);
};

}  // namespace Common::BrimbleAnalytics
