#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "platform/culture/Culture.h"
#include "util/time/IServerTime.h"
#include "util/time/cooldown/IServerTime.h"
#include "values/BigNumber.h"

namespace ItemsCooldown {

using ServerDateTime = ProjectUtils::ServerDateTime;
using TimeSpan = platform::TimeSpan;

// The one item cooldown of the game, on the server clock. Idle: no item and the smallest
// date-time (0001-01-01 00:00 UTC) as its finish.
class Cooldown {
public:
    // 0001-01-01 00:00 UTC in Unix seconds.
    static constexpr std::int64_t MinTimeStamp = -62135596800;
    static constexpr ServerDateTime MinFinishTime{std::chrono::seconds(MinTimeStamp)};

    // Without a server clock the cooldown is never available and never finishes.
    using Inject = di::Deps<di::Optional<ProjectUtils::IServerTime>>;

    explicit Cooldown(std::shared_ptr<const ProjectUtils::IServerTime> time);

    bool IsActive() const { return !m_ItemName.empty(); }
    // Empty while idle.
    const std::string& GetItemName() const { return m_ItemName; }
    bool IsAvailable() const;
    bool IsFinished() const;
    // Negative after the finish.
    TimeSpan GetRemainTime() const;
    ServerDateTime GetFinishTime() const { return m_FinishTime; }
    // The coins taken from the balance when the cooldown started; none when not known (an older
    // save, or idle).
    const std::optional<ProjectUtils::BigNumber>& GetHeldPayment() const { return m_HeldPayment; }

    void Start(std::string itemName, std::uint32_t seconds,
               std::optional<ProjectUtils::BigNumber> heldPayment = std::nullopt);
    void Reset();
    // Restores a saved cooldown; an empty name gives the idle state.
    void Reset(std::string itemName, ServerDateTime finishTime,
               std::optional<ProjectUtils::BigNumber> heldPayment = std::nullopt);
    // Moves the finish earlier; nothing while idle.
    void SpeedUp(TimeSpan duration);

private:
    ServerDateTime Now() const;

    std::shared_ptr<const ProjectUtils::IServerTime> m_Time;
    ServerDateTime m_FinishTime = MinFinishTime;
    std::string m_ItemName;
    std::optional<ProjectUtils::BigNumber> m_HeldPayment;
};

}  // namespace ItemsCooldown
