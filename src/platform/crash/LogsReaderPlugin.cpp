/*
 * Serves log entries from the analytics file in place of a device log. A start reads the whole
 * file and queues the matching lines before it returns, so there is no waiting phase. The caller
 * then takes entries from the front until the queue is empty. Lines written to the file after a
 * start are picked up only by a later start.
 */
#include "platform/crash/LogsReaderPlugin.h"

#include <array>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/analytics/AnalyticsRecord.h"
#include "platform/analytics/AttributionStandIn.h"
#include "platform/analytics/MobileAnalyticsStandIn.h"
#include "platform/analytics/ProductAnalyticsStandIn.h"

namespace platform {

namespace {

// The tags the services' clients put on their log lines, and whose stand-in writes for them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> LogTagsOfStandIns{{
    {"Amplitude", ProductAnalyticsStandIn::Service},
    {"FA", MobileAnalyticsStandIn::Service},
    {"Adjust", AttributionStandIn::Service},
}};

}  // namespace

LogsReaderStandIn::LogsReaderStandIn(const DataFolder& folder)
    : LogsReaderStandIn(folder.Path() / AnalyticsRecord::FolderName / AnalyticsRecord::FileName) {}

LogsReaderStandIn::LogsReaderStandIn(std::filesystem::path analyticsFile)
    : m_File(std::move(analyticsFile)) {}

std::optional<std::string_view> LogsReaderStandIn::StandInOf(std::string_view filter) {
    for (const auto& [tag, service] : LogTagsOfStandIns) {
        if (tag == filter) {
            return service;
        }
    }
    return std::nullopt;
}

void LogsReaderStandIn::Start(const std::optional<std::string>& filter) {
    m_Entries.clear();
    // Set before the early returns, so an absent or unknown filter and an unreadable file also end
    // as finished, with an empty queue.
    m_Finished = true;
    const auto service = filter ? StandInOf(*filter) : std::nullopt;
    if (!service) {
        return;
    }
    const std::optional<std::string> text = ReadFile(m_File);
    if (!text) {
        return;
    }
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, a malformed line gives a discarded value, which is not an
        // object and so is skipped.
        const auto parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_object() && parsed.contains("service") && parsed["service"] == *service) {
            m_Entries.push_back(line);
        }
    }
}

std::string LogsReaderStandIn::ReadAndRemoveEntry() {
    // An empty queue gives an empty string rather than an error; HasUnreadEntry is what tells the
    // end.
    if (m_Entries.empty()) {
        return {};
    }
    std::string entry = std::move(m_Entries.front());
    m_Entries.pop_front();
    return entry;
}

void LogsReaderStandIn::Clear() {
    m_Entries.clear();
    m_Finished = false;
}

}  // namespace platform
