#pragma once

#include <memory>

#include "di/Deps.h"
#include "util/time/cooldown/CooldownInfo.h"
#include "util/time/cooldown/CooldownReduceInfo.h"
#include "util/time/cooldown/IServerTime.h"

namespace ServerCooldown {

// Rebuilds a saved countdown for the present moment.
class CooldownUpdater {
public:
    using Inject = di::Deps<IServerTime>;

    explicit CooldownUpdater(std::shared_ptr<IServerTime> serverTime);

    // An unset start is taken as now. The cooldown is the length less the reduction while the
    // reduced end is ahead, else zero; the fill is measured against the unreduced end.
    CooldownInfo GetUpdatedCooldown(const CooldownInfo& info, const CooldownReduceInfo& reduce) const;

    // The fraction of start..end done at now; zero when either end is unset or the span is empty.
    static double FillAt(DateTime start, DateTime end, DateTime now);

private:
    std::shared_ptr<IServerTime> m_ServerTime;
};

}  // namespace ServerCooldown
