#include "platform/analytics/AnalyticsRecord.h"

#include <fstream>
#include <iostream>
#include <system_error>

namespace platform {

AnalyticsRecord::AnalyticsRecord(const DataFolder& folder)
    : AnalyticsRecord(folder.Path() / FolderName / FileName) {}

AnalyticsRecord::AnalyticsRecord(std::filesystem::path file) : m_File(std::move(file)) {}

void AnalyticsRecord::Write(std::string_view service, std::string_view call,
                            const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["service"] = service;
    line["call"] = call;
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) {
            line[key] = value;
        }
    }
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(m_Mutex);
    std::error_code error;
    std::filesystem::create_directories(m_File.parent_path(), error);
    std::ofstream out(m_File, std::ios::app | std::ios::binary);
    if (out) {
        out << text << '\n';
    }
    if ((!out || error) && !m_WarnedOnce) {
        m_WarnedOnce = true;
        std::cerr << "The analytics stand-ins cannot write " << m_File.string() << "\n";
    }
}

std::string AnalyticsRecord::Mask(std::string_view secret) {
    if (secret.empty()) {
        return {};
    }
    if (secret.size() <= 4) {
        return "*****";
    }
    return "*****" + std::string(secret.substr(secret.size() - 4));
}

}  // namespace platform
