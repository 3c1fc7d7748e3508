#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "rewards/bonuses/daily/Progress.h"
#include "rewards/bonuses/daily/Scheduler.h"
#include "rewards/bonuses/daily/State.h"

namespace DailyBonus {

// Keeps the ladder under "DailyBonus"; a new life starts a new ladder.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "DailyBonus";
    // The end of the year 9999: a later stamp is damage, not a collection time.
    static constexpr std::int64_t MaxTimeStamp = 253'402'300'799;

    using Inject = di::Deps<Scheduler, Progress>;
    SaveHandler(std::shared_ptr<Scheduler> scheduler, std::shared_ptr<Progress> progress);

    State GetState() const;
    void SetState(const std::optional<State>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<Scheduler> m_Scheduler;
    std::shared_ptr<Progress> m_Progress;
};

}  // namespace DailyBonus
