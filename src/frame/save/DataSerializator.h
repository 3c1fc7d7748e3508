#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "frame/save/SaveJson.h"
#include "platform/Files.h"

namespace SaveSystem {

// One record in one JSON file of its own, for the few features that keep data beside the save.
// Read, write and conversion failures reach the caller.
class DataSerializator {
public:
    // T's default when the file does not exist.
    template <typename T>
    static T Load(const std::filesystem::path& filePath) {
        std::error_code error;
        if (!std::filesystem::exists(filePath, error)) {
            return T{};
        }
        std::optional<std::string> text = platform::ReadFile(filePath);
        if (!text) {
            throw std::runtime_error("Cannot read " + filePath.string());
        }
        const Json json = ParseText(*text);
        if (json.is_discarded()) {
            throw std::runtime_error("Not a JSON text: " + filePath.string());
        }
        return FromJson<T>(json);
    }

    // Replaces the file as one step: a failed write leaves the old content.
    template <typename T>
    static void Save(const T& data, const std::filesystem::path& filePath) {
        WriteText(ToJson(data), filePath);
    }

    // Deletes the file if it exists.
    static void Reset(const std::filesystem::path& filePath);

private:
    static void WriteText(const Json& json, const std::filesystem::path& filePath);
};

}  // namespace SaveSystem
