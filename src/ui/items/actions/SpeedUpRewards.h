#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/experience/IExperienceReporter.h"
#include "core/quit/QuitEducationProcessor.h"
#include "core/quit/QuitJobProcessor.h"
#include "di/Deps.h"

namespace ItemsView {

// The codes of the places a rewarded request comes from, as the video flow knows them; the
// item cells use the job and education ones.
enum class RewardedVideoLocation : std::int32_t {
    None = 0,
    JobSpeedUp = 4,
    EducationSpeedUp = 5,
    JobQuit = 1000,
    EducationQuit = 1001,
};

struct RewardedVideoRequest {
    RewardedVideoLocation Location = RewardedVideoLocation::None;
    std::string Item;
};

// How far a held job or a running course is from its goal, in months, and the way to shorten it.
class ISpeedUpInfo {
public:
    virtual ~ISpeedUpInfo() = default;
    // (remaining, total) months.
    virtual std::pair<std::uint32_t, std::uint32_t> GetRemainAndTotalPeriods(
        std::string_view itemName) const = 0;
    virtual void SpeedUp(std::string_view itemName, std::uint32_t periods) = 0;
};

// Months of experience in a job toward the next job of the catalogue.
class JobSpeedUpInfo final : public ISpeedUpInfo {
public:
    using Inject = di::Deps<GameCore::IExperienceReporter, CoreItems::JobLibrary>;

    JobSpeedUpInfo(std::shared_ptr<GameCore::IExperienceReporter> experience,
                   std::shared_ptr<const CoreItems::JobLibrary> library);

    // (0, 0) for an unknown job and for the last one.
    std::pair<std::uint32_t, std::uint32_t> GetRemainAndTotalPeriods(
        std::string_view itemName) const override;
    void SpeedUp(std::string_view itemName, std::uint32_t periods) override;

private:
    std::shared_ptr<GameCore::IExperienceReporter> m_Experience;
    std::shared_ptr<const CoreItems::JobLibrary> m_Library;
};

// Months of study left in a course.
class EducationSpeedUpInfo final : public ISpeedUpInfo {
public:
    using Inject = di::Deps<GameCore::IExperienceReporter, CoreItems::EducationLibrary>;

    EducationSpeedUpInfo(std::shared_ptr<GameCore::IExperienceReporter> experience,
                         std::shared_ptr<const CoreItems::EducationLibrary> library);

    // (0, 0) for a name that is no course.
    std::pair<std::uint32_t, std::uint32_t> GetRemainAndTotalPeriods(
        std::string_view itemName) const override;
    void SpeedUp(std::string_view itemName, std::uint32_t periods) override;

private:
    std::shared_ptr<GameCore::IExperienceReporter> m_Experience;
    std::shared_ptr<const CoreItems::EducationLibrary> m_Library;
};

// What one video and one ticket are worth, in months, whatever the item.
class SpeedUpRewardSettings {
public:
    SpeedUpRewardSettings(std::uint32_t periodsCountForVideo, std::uint32_t periodsCountForTickets)
        : m_PeriodsCountForVideo(periodsCountForVideo), m_PeriodsCountForTickets(periodsCountForTickets) {}

    std::uint32_t GetPeriodsCountForVideo(std::uint32_t /*total*/) const { return m_PeriodsCountForVideo; }
    std::uint32_t GetPeriodsCountForTickets(std::uint32_t /*total*/) const {
        return m_PeriodsCountForTickets;
    }

private:
    std::uint32_t m_PeriodsCountForVideo;
    std::uint32_t m_PeriodsCountForTickets;
};

// Granting a quit request: the current job is quit, whatever item the request names.
class RewardedVideoQuitJobRewardActivator {
public:
    using Inject = di::Deps<GameCore::QuitJobProcessor>;
    explicit RewardedVideoQuitJobRewardActivator(std::shared_ptr<GameCore::QuitJobProcessor> quitProcessor);

    std::vector<RewardedVideoLocation> Locations() const { return {RewardedVideoLocation::JobQuit}; }
    void Activate(RewardedVideoLocation location, std::string_view item, bool activatedForTickets);

private:
    std::shared_ptr<GameCore::QuitJobProcessor> m_QuitProcessor;
};

// Granting a quit request: the named course is given up unless it is finished.
class RewardedVideoQuitEducationRewardActivator {
public:
    using Inject = di::Deps<GameCore::QuitEducationProcessor>;
    explicit RewardedVideoQuitEducationRewardActivator(
        std::shared_ptr<GameCore::QuitEducationProcessor> quitProcessor);

    std::vector<RewardedVideoLocation> Locations() const { return {RewardedVideoLocation::EducationQuit}; }
    void Activate(RewardedVideoLocation location, std::string_view item, bool activatedForTickets);

private:
    std::shared_ptr<GameCore::QuitEducationProcessor> m_QuitProcessor;
};

// Quit requests are never served by a video or tickets: they are granted as soon as the player
// confirms. This grants them; any other location is refused.
class QuitRewards {
public:
    using Inject = di::Deps<RewardedVideoQuitJobRewardActivator, RewardedVideoQuitEducationRewardActivator>;

    QuitRewards(std::shared_ptr<RewardedVideoQuitJobRewardActivator> job,
                std::shared_ptr<RewardedVideoQuitEducationRewardActivator> education);

    // True when the request was granted.
    bool Grant(const RewardedVideoRequest& request);

private:
    std::shared_ptr<RewardedVideoQuitJobRewardActivator> m_Job;
    std::shared_ptr<RewardedVideoQuitEducationRewardActivator> m_Education;
};

}  // namespace ItemsView
