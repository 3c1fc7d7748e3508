#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/DataFolder.h"

namespace platform {

// The desktop stand-ins of the analytics services send nothing: each call they would make is
// written as one JSON line to "StandIns/analytics.jsonl" in the data folder. Keys and tokens
// are written masked.
class AnalyticsRecord {
public:
    static constexpr std::string_view FolderName = "StandIns";
    static constexpr std::string_view FileName = "analytics.jsonl";

    explicit AnalyticsRecord(const DataFolder& folder);
    explicit AnalyticsRecord(std::filesystem::path file);

    // {"service": service, "call": call, ...fields}
    void Write(std::string_view service, std::string_view call, const nlohmann::ordered_json& fields);

    const std::filesystem::path& File() const { return m_File; }

    // "*****" and the last four characters; a secret of four or fewer is masked whole.
    static std::string Mask(std::string_view secret);

private:
    std::filesystem::path m_File;
    std::mutex m_Mutex;
    bool m_WarnedOnce = false;
};

}  // namespace platform
