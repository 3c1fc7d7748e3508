#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/jobs/IJobBalanceComponent.h"
#include "core/catalogue/jobs/JobBalanceDispatcher.h"
#include "di/Deps.h"
#include "frame/save/RestartSettings.h"

namespace CoreItems {

// Chooses the job table of a life: the jobs as first read, passed through every variant step in
// order (a later step's value of a field wins). The library is refilled and the handlers told
// unless the library holds the first-read jobs and no step changed them.
class JobBalanceManager {
public:
    using Inject =
        di::Deps<JobLibrary, JobBalanceDispatcher, std::vector<std::shared_ptr<IJobBalanceComponent>>>;

    // The library's jobs at construction become the base of every variant.
    JobBalanceManager(std::shared_ptr<JobLibrary> jobLibrary,
                      std::shared_ptr<JobBalanceDispatcher> dispatcher,
                      std::vector<std::shared_ptr<IJobBalanceComponent>> components);

    void UpdateBalance(const SaveSystem::RestartSettings* restartSettings = nullptr);
    bool IsBaseBalance() const { return m_IsBaseBalance; }

private:
    JobItems m_BaseItems;
    std::shared_ptr<JobLibrary> m_JobLibrary;
    std::shared_ptr<JobBalanceDispatcher> m_Dispatcher;
    std::vector<std::shared_ptr<IJobBalanceComponent>> m_Components;
    bool m_IsBaseBalance = true;
};

}  // namespace CoreItems
