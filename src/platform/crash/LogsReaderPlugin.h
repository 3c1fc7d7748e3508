#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DataFolder.h"

namespace platform {

// The native plug-in that reads the device log's entries of one service: "start" with a filter,
// then entries are queued until it reports finished; "clear" forgets the queue.
class ILogsReaderPlugin {
public:
    virtual ~ILogsReaderPlugin() = default;
    virtual void Start(const std::optional<std::string>& filter) = 0;
    virtual bool IsFinished() const = 0;
    virtual bool HasUnreadEntry() const = 0;
    virtual std::string ReadAndRemoveEntry() = 0;
    virtual void Clear() = 0;
};

// The desktop stand-in: the device log of a service is what the analytics stand-ins wrote for it
// to "StandIns/analytics.jsonl". A filter names the service as its client tags its lines; the
// entries are the stand-in's lines of that service, oldest first. An unknown filter reads nothing.
class LogsReaderStandIn final : public ILogsReaderPlugin {
public:
    explicit LogsReaderStandIn(const DataFolder& folder);
    explicit LogsReaderStandIn(std::filesystem::path analyticsFile);

    // The analytics stand-in whose lines a filter reads; none for an unknown filter.
    static std::optional<std::string_view> StandInOf(std::string_view filter);

    void Start(const std::optional<std::string>& filter) override;
    bool IsFinished() const override { return m_Finished; }
    bool HasUnreadEntry() const override { return !m_Entries.empty(); }
    std::string ReadAndRemoveEntry() override;
    void Clear() override;

private:
    std::filesystem::path m_File;
    std::deque<std::string> m_Entries;
    bool m_Finished = false;
};

}  // namespace platform
