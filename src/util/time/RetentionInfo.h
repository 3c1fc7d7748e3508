#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "frame/session/IUserPropsSource.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {

// The server time of the first launch and the retention day: 1 on the UTC day of the first
// launch, 2 on the next, and so on.
class RetentionInfo {
public:
    using Inject = di::Deps<IServerTime>;

    explicit RetentionInfo(std::shared_ptr<IServerTime> serverTime);

    // The first launch is known and the server clock is available.
    bool IsSynced() const;
    // 0 unless synced, and 0 when the server date lies before the first launch's.
    std::uint32_t GetRetentionDay() const;
    void Reset(std::int64_t firstLaunchTimeStamp);

private:
    std::shared_ptr<IServerTime> m_ServerTime;
    std::optional<std::int64_t> m_FirstLaunchTimeStamp;
};

struct FirstLaunchInfo {
    std::int64_t TimeStamp = 0;
};

SAVE_RECORD(FirstLaunchInfo, TimeStamp)

// Sets the first launch once for the installation's lifetime: from the save, else from the
// server clock right after the load, else from its first synchronisation.
class RetentionSaveHandler final : public SaveSystem::RecordHandler<RetentionSaveHandler, FirstLaunchInfo>,
                                   public SaveSystem::IPostSaveHandler,
                                   public TimeUtils::IServerTimeHandler {
public:
    static constexpr std::string_view SaveKey = "FirstLaunchInfo";

    using Inject = di::Deps<RetentionInfo, IServerTime>;

    RetentionSaveHandler(std::shared_ptr<RetentionInfo> retentionInfo,
                         std::shared_ptr<IServerTime> serverTime);

    // Nothing until the first launch is known.
    std::optional<FirstLaunchInfo> GetState() const;
    void SetState(const std::optional<FirstLaunchInfo>& info);
    void Restart(const SaveSystem::RestartSettings& settings) override {}

    void OnLoaded() override;
    void OnRestarted() override {}

    void OnSynced(std::int64_t timeStamp) override;
    void OnOutOfSync() override {}

private:
    void SetFirstLaunch(std::int64_t timeStamp);

    std::shared_ptr<RetentionInfo> m_RetentionInfo;
    std::shared_ptr<IServerTime> m_ServerTime;
    std::optional<std::int64_t> m_FirstLaunchTimeStamp;
};

// The user property "total_days": the retention day, kept at its last value while the server
// clock is unavailable.
class RetentionReporter final : public Statistics::IUserPropsSource {
public:
    static constexpr std::string_view TotalDaysProperty = "total_days";

    using Inject = di::Deps<RetentionInfo>;

    explicit RetentionReporter(std::shared_ptr<RetentionInfo> retentionInfo);

    void Reset() override {}
    bool WasChanged() override;
    void MarkAsReported() override;
    void GetUserProps(Statistics::UserProps& props) override;

private:
    void Refresh();

    std::shared_ptr<RetentionInfo> m_RetentionInfo;
    std::optional<std::uint32_t> m_ReportedRetentionDay;
    std::optional<std::uint32_t> m_CurrentRetentionDay;
};

}  // namespace ProjectUtils
