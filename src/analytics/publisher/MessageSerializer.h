/*
 * Binds the message serializer interface to files on disk, in a folder whose path is worked out by
 * Init.
 */
#pragma once

#include <filesystem>

#include "analytics/publisher/IMessageSerializer.h"
#include "analytics/publisher/JsonBrimbleFileSerializer.h"

namespace Common::BrimbleAnalytics {

// The files live in "Data/" under the persistent data folder.
class MessageSerializer final : public IMessageSerializer {
public:
    static constexpr std::string_view FolderName = "Data";

    // Just stores the path; the disk is not touched before Init.
    explicit MessageSerializer(std::filesystem::path persistentDataFolder);

    void Init() override;
    BrimbleResult<nlohmann::ordered_json> DeserializeJson(std::string_view fileName) override;
    void SerializeJson(const nlohmann::ordered_json* data, std::string_view typeName,
                       std::string_view fileName) override;

    // A reference into this object, so it must not outlive it.
    const std::filesystem::path& SavePath() const { return m_SavePath; }

private:
    std::filesystem::path m_PersistentDataFolder;
    // Empty until Init joins the persistent folder and FolderName.
    std::filesystem::path m_SavePath;
    JsonBrimbleFileSerializer m_Serializer;
};

}  // namespace Common::BrimbleAnalytics
