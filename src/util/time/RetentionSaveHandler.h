#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "util/time/FirstLaunchInfo.h"
#include "util/time/IServerTime.h"
#include "util/time/IServerTimeHandler.h"
#include "util/time/RetentionInfo.h"

namespace ProjectUtils {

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

}  // namespace ProjectUtils
