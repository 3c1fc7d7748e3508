/*
 * Gives several modules one view of the rocket's progress, each through its own narrow interface.
 * The answers come from two shared objects, the rocket record and the space port, which this class
 * can read but not change. The methods without override are for callers that hold the class
 * itself.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/gameover/IQuestsProgressInfo.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "meta/model/MetaData.h"
#include "meta/spaceport/SpacePort.h"
#include "rewards/bonuses/timed/ISpacePortQuery.h"
#include "rewards/notifications/IMetaQuestsCount.h"
#include "shell/navigation/IMetaQuestsInfo.h"

namespace MetaGame {

// How far the rocket is, read from the live record at every call.
class QuestsProgressInfo final : public IQuestsProgressInfo,
                                 public GameView::IMetaQuestsInfo,
                                 public TimedBonusSystem::ISpacePortQuery,
                                 public PushNotifications::IMetaQuestsCount {
public:
    using Inject = di::Deps<Meta::RocketLogic::MetaData, SpacePortDialog::SpacePort>;

    QuestsProgressInfo(di::Required<const Meta::RocketLogic::MetaData> data,
                       di::Required<const SpacePortDialog::SpacePort> spacePort)
        : m_Data(std::move(data)), m_SpacePort(std::move(spacePort)) {}

    bool IsSpacePortBuilt() const override;
    // Quests with a bought grade.
    std::uint32_t GetCompletedQuestsCount() const override;
    // False for a quest the record does not hold. The overload without a key asks about the whole
    // rocket instead.
    bool IsCompleted(std::string_view questId) const;
    bool IsAllQuestsCompleted() const;
    // Turns a percentage into a fraction: 35 becomes 0.35. The value is not clamped here.
    double GetCompletionProgress01() const override { return m_Data->MetaProgressPercent / 100.0; }
    // Quests with a bought grade after their first one.
    std::uint32_t GetUpgradedQuestsCount() const;
    bool HasUpgradedQuests() const { return GetUpgradedQuestsCount() > 0; }
    bool IsUpgraded(std::string_view questId) const;
    std::uint32_t GetSelectedUpgradedQuestsCount() const;
    bool IsInCooldown() const;
    // The rocket has been launched.
    bool IsCompleted() const override { return m_Data->IsMetaCompleted; }

private:
    // Shared with whoever changes the record, so a rocket assigned into it shows at the next call.
    std::shared_ptr<const Meta::RocketLogic::MetaData> m_Data;
    std::shared_ptr<const SpacePortDialog::SpacePort> m_SpacePort;
};

}  // namespace MetaGame
