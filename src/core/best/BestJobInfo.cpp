/*
 * Ranks jobs by their catalogue order and keeps two records by it. A reported job is tried against
 * this life's record first, and the all-lives record is then raised from that one. Loaded names
 * get their orders looked up afresh, and the level is read from the catalogue at each query.
 */
#include "core/best/BestJobInfo.h"

#include "core/best/BestJobState.h"
#include "core/catalogue/JobItem.h"
#include "values/Assert.h"

namespace GameCore {

const BestJobInfo::JobInfo BestJobInfo::NoJob{};

BestJobInfo::BestJobInfo(std::shared_ptr<const CoreItems::JobLibrary> library)
    : m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_Library);
}

void BestJobInfo::Set(const BestJobState& state) {
    m_BestJobInCurrentGame = GetJobInfo(state.BestJobInCurrentGame);
    m_BestJobInAllGames = GetJobInfo(state.BestJobInAllGames);
}

void BestJobInfo::ReportNewJob(std::string_view jobName) {
    const int order = m_Library->GetOrder(jobName);
    // Strictly less, so an equal job or an unknown one (order -1) replaces nothing.
    if (m_BestJobInCurrentGame.Order < order) {
        m_BestJobInCurrentGame = JobInfo{std::string(jobName), order};
    }
    if (m_BestJobInAllGames.Order < m_BestJobInCurrentGame.Order) {
        m_BestJobInAllGames = m_BestJobInCurrentGame;
    }
}

bool BestJobInfo::WasBetterOrEqualJobInCurrentGame(std::string_view jobName) const {
    return m_BestJobInCurrentGame.Order >= m_Library->GetOrder(jobName);
}

BestJobInfo::JobInfo BestJobInfo::GetJobInfo(const std::string& name) const {
    if (name.empty()) {
        return NoJob;
    }
    return JobInfo{name, m_Library->GetOrder(name)};
}

std::uint32_t BestJobInfo::GetJobLevel(std::string_view name) const {
    if (name.empty()) {
        return 0;
    }
    const CoreItems::JobItemPtr job = m_Library->GetItem(name);
    return job ? job->Level : 0;
}

bool BestJobInfo::IsFinal(const JobInfo& job) const {
    // With 5 items only order 4 passes. The sign test comes first because -1 cast to size_t wraps
    // to 0 when 1 is added, which would match an empty catalogue.
    return job.Order >= 0 && static_cast<std::size_t>(job.Order) + 1 == m_Library->ItemsCount();
}

}  // namespace GameCore
