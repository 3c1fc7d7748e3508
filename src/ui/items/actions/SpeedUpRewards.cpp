/*
 * Works out how many months a job or course still needs, adds rewarded months, and carries out
 * granted quits. Both infos read and write the same kind of experience counter, so a speed-up
 * shows in the next reading. QuitRewards picks the activator by the request's place, and the
 * activator hands over to the job or course processor.
 */
#include "ui/items/actions/SpeedUpRewards.h"

#include "values/Assert.h"

namespace ItemsView {

namespace {

// Months counted past the total leave nothing to go.
std::pair<std::uint32_t, std::uint32_t> RemainAndTotal(std::uint32_t done, std::uint32_t total) {
    // Done 1 of 4 gives {3, 4} and 9 of 4 gives {0, 4}. The values are unsigned, so a plain 4 - 9
    // would wrap to a huge number.
    return {done >= total ? 0 : total - done, total};
}

}  // namespace

JobSpeedUpInfo::JobSpeedUpInfo(std::shared_ptr<GameCore::IExperienceReporter> experience,
                               std::shared_ptr<const CoreItems::JobLibrary> library)
    : m_Experience(std::move(experience)), m_Library(std::move(library)) {
    // The members are checked because the moves have emptied the parameters.
    DebugUtils::Assert::IsTrue(m_Experience != nullptr);
    DebugUtils::Assert::IsTrue(m_Library != nullptr);
}

std::pair<std::uint32_t, std::uint32_t> JobSpeedUpInfo::GetRemainAndTotalPeriods(
    std::string_view itemName) const {
    const int order = m_Library->GetOrder(itemName);
    // The sign is tested before the cast: -1 as size_t plus 1 wraps to 0 and would read the first
    // job. The last job has no successor and gives {0, 0} too.
    if (order < 0 || static_cast<std::size_t>(order) + 1 >= m_Library->ItemsCount()) {
        return {0, 0};
    }
    // A job's total is the experience the next job asks for, not a value of its own.
    return RemainAndTotal(m_Experience->GetPeriods(itemName),
                          m_Library->GetItem(static_cast<std::size_t>(order) + 1)->Experience.Value);
}

void JobSpeedUpInfo::SpeedUp(std::string_view itemName, std::uint32_t periods) {
    m_Experience->ReportItem(itemName, periods);
}

EducationSpeedUpInfo::EducationSpeedUpInfo(std::shared_ptr<GameCore::IExperienceReporter> experience,
                                           std::shared_ptr<const CoreItems::EducationLibrary> library)
    : m_Experience(std::move(experience)), m_Library(std::move(library)) {
    DebugUtils::Assert::IsTrue(m_Experience != nullptr);
    DebugUtils::Assert::IsTrue(m_Library != nullptr);
}

std::pair<std::uint32_t, std::uint32_t> EducationSpeedUpInfo::GetRemainAndTotalPeriods(
    std::string_view itemName) const {
    const CoreItems::EducationItemPtr item = m_Library->GetItem(itemName);
    if (!item) {
        return {0, 0};
    }
    return RemainAndTotal(m_Experience->GetPeriods(itemName), item->Duration);
}

void EducationSpeedUpInfo::SpeedUp(std::string_view itemName, std::uint32_t periods) {
    m_Experience->ReportItem(itemName, periods);
}

RewardedVideoQuitJobRewardActivator::RewardedVideoQuitJobRewardActivator(
    std::shared_ptr<GameCore::QuitJobProcessor> quitProcessor)
    : m_QuitProcessor(std::move(quitProcessor)) {
    DebugUtils::Assert::IsTrue(m_QuitProcessor != nullptr);
}

// The item name is ignored, as the processor quits the job that is held.
void RewardedVideoQuitJobRewardActivator::Activate(RewardedVideoLocation, std::string_view, bool) {
    m_QuitProcessor->Quit();
}

RewardedVideoQuitEducationRewardActivator::RewardedVideoQuitEducationRewardActivator(
    std::shared_ptr<GameCore::QuitEducationProcessor> quitProcessor)
    : m_QuitProcessor(std::move(quitProcessor)) {
    DebugUtils::Assert::IsTrue(m_QuitProcessor != nullptr);
}

void RewardedVideoQuitEducationRewardActivator::Activate(RewardedVideoLocation, std::string_view item, bool) {
    m_QuitProcessor->Quit(item);
}

QuitRewards::QuitRewards(std::shared_ptr<RewardedVideoQuitJobRewardActivator> job,
                         std::shared_ptr<RewardedVideoQuitEducationRewardActivator> education)
    : m_Job(std::move(job)), m_Education(std::move(education)) {
    DebugUtils::Assert::IsTrue(m_Job != nullptr);
    DebugUtils::Assert::IsTrue(m_Education != nullptr);
}

// Returns false for a place that has no quit grant and then changes nothing, so the caller can
// tell a refusal from a quit.
bool QuitRewards::Grant(const RewardedVideoRequest& request) {
    switch (request.Location) {
        case RewardedVideoLocation::JobQuit:
            m_Job->Activate(request.Location, request.Item, false);
            return true;
        case RewardedVideoLocation::EducationQuit:
            m_Education->Activate(request.Location, request.Item, false);
            return true;
        default:
            return false;
    }
}

}  // namespace ItemsView
