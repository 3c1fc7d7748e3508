/*
 * Resolves file names against one data folder and leaves the JSON work to the file serializer.
 * Init sets that folder, so it has to run before the first read or write.
 */
#include "analytics/publisher/MessageSerializer.h"

#include <system_error>

#include <fmt/format.h>

namespace Common::BrimbleAnalytics {

MessageSerializer::MessageSerializer(std::filesystem::path persistentDataFolder)
    : m_PersistentDataFolder(std::move(persistentDataFolder)) {}

void MessageSerializer::Init() {
    // Set even if creating the folder fails below. Before this the path is empty, and a file name
    // would resolve against the working directory.
    m_SavePath = m_PersistentDataFolder / FolderName;
    std::error_code error;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(m_SavePath, error);
    if (error) {
        engine::Log::Error(
            fmt::format("MessageSerializer >>> cannot create the data folder: {}", error.message()));
    }
}

BrimbleResult<nlohmann::ordered_json> MessageSerializer::DeserializeJson(std::string_view fileName) {
    return m_Serializer.LoadJson(m_SavePath / fileName);
}

void MessageSerializer::SerializeJson(const nlohmann::ordered_json* data, std::string_view typeName,
                                      std::string_view fileName) {
    if (data == nullptr) {
        engine::Log::Error("MessageSerializer >>> Data is null");
        return;
    }
    m_Serializer.Save(*data, typeName, m_SavePath / fileName);
}

}  // namespace Common::BrimbleAnalytics
