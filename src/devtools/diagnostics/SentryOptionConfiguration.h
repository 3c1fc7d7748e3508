#pragma once

#include <cstdint>
#include <string_view>

#include "platform/crash/CrashReports.h"

namespace Diagnostics {

// Keeps the crash reports down: 5 devices in 100 send everything, the others only events up to
// level Info (a bug report always goes).
class SentryOptionConfiguration {
public:
    static constexpr int DeviceWillSendAllLogsSentryPercent = 5;

    explicit SentryOptionConfiguration(std::string_view deviceId) : m_Hash(Hash(deviceId)) {}

    // Installs the filter unless the device sends everything.
    void Configure(platform::ICrashReports& options) const;
    bool IsSendAllLogs() const { return Bucket(m_Hash) < DeviceWillSendAllLogsSentryPercent; }

    // FNV-1a over the text's bytes, read as signed: the same on every run and every device.
    static std::int32_t Hash(std::string_view text);
    // 0..99: the remainder taking the sign of the hash, made positive.
    static int Bucket(std::int32_t hash) { return ((hash % 100) + 100) % 100; }
    // What the filter lets go: no exception, and no level above Info.
    static bool Passes(const platform::CrashReportEvent& event);

private:
    std::int32_t m_Hash;
};

}  // namespace Diagnostics
