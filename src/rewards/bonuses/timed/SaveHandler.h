#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "online/time/ServerTime.h"
#include "rewards/bonuses/timed/State.h"
#include "rewards/bonuses/timed/TimedBonus.h"

namespace TimedBonusSystem {

// Keeps the timer's start and the collection count under "SpecialBonus". A new life starts a fresh
// period; the count is kept for ever.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "SpecialBonus";
    // The end of the year 9999: a later stamp is damage, not a start time.
    static constexpr std::int64_t MaxTimeStamp = 253'402'300'799;

    using Inject = di::Deps<ProjectUtils::ServerTimer, TimedBonus>;
    SaveHandler(std::shared_ptr<ProjectUtils::ServerTimer> timer, std::shared_ptr<TimedBonus> bonus);

    State GetState() const;
    void SetState(const std::optional<State>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    void StartAnew();

    std::shared_ptr<ProjectUtils::ServerTimer> m_Timer;
    std::shared_ptr<TimedBonus> m_Bonus;
};

}  // namespace TimedBonusSystem
