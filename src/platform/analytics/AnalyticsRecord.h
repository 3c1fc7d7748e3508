#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>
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
    ~AnalyticsRecord();
    AnalyticsRecord(const AnalyticsRecord&) = delete;
    AnalyticsRecord& operator=(const AnalyticsRecord&) = delete;

    // {"service": service, "call": call, ...fields}
    void Write(std::string_view service, std::string_view call, const nlohmann::ordered_json& fields);
    // One line a call, as Write writes them, appended together.
    void WriteAll(std::string_view service, std::string_view call, std::span<const nlohmann::ordered_json> calls);

    const std::filesystem::path& File() const { return m_File; }

    // "*****" and the last four characters; a secret of four or fewer is masked whole.
    static std::string Mask(std::string_view secret);

private:
    // The file stays open from line to line (an open and a close cost more than the line); it is
    // opened again once the name no longer leads to it, removed or replaced.
    bool Append(const std::string& lines);
    static std::string Line(std::string_view service, std::string_view call, const nlohmann::ordered_json& fields);
    void AppendOrWarn(const std::string& lines);
    void Close();

    std::filesystem::path m_File;
    std::mutex m_Mutex;
    int m_Descriptor = -1;
    std::uint64_t m_Device = 0;
    std::uint64_t m_Inode = 0;
    bool m_WarnedOnce = false;
};

}  // namespace platform
