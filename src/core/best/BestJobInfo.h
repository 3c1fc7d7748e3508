#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/best/BestJobState.h"
#include "core/catalogue/JobLibrary.h"
#include "di/Deps.h"

namespace GameCore {

// The best job reached in this life and over all lives, ranked by the job's row in the job
// catalogue (a later row is a better job). A record never goes down while a life lasts.
class BestJobInfo {
public:
    struct JobInfo {
        std::string Name;
        int Order = -1;

        friend bool operator==(const JobInfo&, const JobInfo&) = default;
    };

    // No job yet.
    static const JobInfo NoJob;

    using Inject = di::Deps<CoreItems::JobLibrary>;

    explicit BestJobInfo(std::shared_ptr<const CoreItems::JobLibrary> library);

    const std::string& BestJobInCurrentGame() const { return m_BestJobInCurrentGame.Name; }
    const std::string& BestJobInAllGames() const { return m_BestJobInAllGames.Name; }
    int BestJobInCurrentGameOrder() const { return m_BestJobInCurrentGame.Order; }
    int BestJobInAllGamesOrder() const { return m_BestJobInAllGames.Order; }

    // Orders come from the catalogue as it is now; a name it lacks counts as order -1.
    void Set(const BestJobState& state);
    BestJobState GetState() const { return {m_BestJobInCurrentGame.Name, m_BestJobInAllGames.Name}; }

    // Raises this life's record when the job is better, then the all-lives record from it.
    void ReportNewJob(std::string_view jobName);
    void ResetCurrentGame() { m_BestJobInCurrentGame = NoJob; }

    // True for a name outside the catalogue.
    bool WasBetterOrEqualJobInCurrentGame(std::string_view jobName) const;
    // 0 when there is no job or the catalogue lacks it.
    std::uint32_t GetBestJobInCurrentGameLevel() const { return GetJobLevel(m_BestJobInCurrentGame.Name); }
    std::uint32_t GetBestJobInAllGamesLevel() const { return GetJobLevel(m_BestJobInAllGames.Name); }
    // The catalogue's last job was reached.
    bool IsFinalJobReachedInCurrentGame() const { return IsFinal(m_BestJobInCurrentGame); }
    bool IsFinalJobReachedInAllGames() const { return IsFinal(m_BestJobInAllGames); }

    // Same catalogue, no records.
    std::shared_ptr<BestJobInfo> Clone() const { return std::make_shared<BestJobInfo>(m_Library); }

private:
    JobInfo GetJobInfo(const std::string& name) const;
    std::uint32_t GetJobLevel(std::string_view name) const;
    bool IsFinal(const JobInfo& job) const;

    std::shared_ptr<const CoreItems::JobLibrary> m_Library;
    JobInfo m_BestJobInCurrentGame = NoJob;
    JobInfo m_BestJobInAllGames = NoJob;
};

}  // namespace GameCore
