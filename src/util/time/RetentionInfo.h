#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "di/Deps.h"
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

}  // namespace ProjectUtils
