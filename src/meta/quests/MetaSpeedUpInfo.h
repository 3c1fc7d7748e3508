#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/speedup/ads/ISpeedUpInfo.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "meta/model/GradesList.h"
#include "meta/model/MetaData.h"
#include "util/time/cooldown/RealtimeCooldown.h"

namespace Meta::RocketLogic {

// The running grade cooldown as a timer a video or tickets shorten; the item is the grade key.
// What is granted is kept on the grade, so a countdown resumed later ends earlier too.
class MetaSpeedUpInfo final : public Ads::ISpeedUpInfo {
public:
    static constexpr Ads::RewardedVideoLocation MetaSpeedUp = static_cast<Ads::RewardedVideoLocation>(12);

    using Inject = di::Deps<GradesList, ServerCooldown::RealtimeCooldown, MetaData>;
    MetaSpeedUpInfo(di::Required<const GradesList> grades,
                    di::Required<ServerCooldown::RealtimeCooldown> timer, di::Required<MetaData> data)
        : m_Timer(std::move(timer)), m_Data(std::move(data)) {
        for (const GradeConfig& grade : grades->Grades) {
            m_Cooldowns.emplace(grade.Key, grade.Cooldown);
        }
    }

    Ads::RewardedVideoLocation Location() const override { return MetaSpeedUp; }
    std::pair<platform::TimeSpan, platform::TimeSpan> GetRemainAndTotalDuration(
        const std::string& itemName) const override {
        const auto it = m_Cooldowns.find(itemName);
        if (it == m_Cooldowns.end()) {
            return {platform::TimeSpan::zero(), platform::TimeSpan::zero()};
        }
        return {m_Timer->TimeLeft(), it->second};
    }
    void SpeedUp(const std::string& itemName, platform::TimeSpan duration) override {
        for (GradableItemData& item : m_Data->GradableItems) {
            if (GradeData* grade = item.FindGrade(itemName)) {
                // Kept before the countdown may complete and set the grade.
                grade->ReducedTime += duration;
                m_Timer->ReduceTime(duration);
                return;
            }
        }
    }

private:
    std::shared_ptr<ServerCooldown::RealtimeCooldown> m_Timer;
    std::shared_ptr<MetaData> m_Data;
    std::map<std::string, platform::TimeSpan, std::less<>> m_Cooldowns;
};

}  // namespace Meta::RocketLogic
