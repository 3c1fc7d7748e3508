#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/Worker.h"
#include "frame/services/IService.h"
#include "online/region/RegionManager.h"

namespace Statistics {

// Holds the start-up's later services until the geo request has ended, or for MaxStartupWait at
// most when a worker is given: a silent geo server then costs the start 2 s, not the request's
// 10 s time-out. The request goes on, and its answer still sets the region when it comes.
class RegionService final : public ProjectUtils::IService {
public:
    static constexpr float MaxStartupWait = 2.0f;
    static constexpr const char* WaitTaskName = "RegionServiceStartupWait";

    using Inject = di::Deps<ProjectUtils::RegionManager, di::Optional<ProjectUtils::Worker>>;
    RegionService(std::shared_ptr<ProjectUtils::RegionManager> regionManager,
                  di::Optional<ProjectUtils::Worker> worker = {}, float maxStartupWait = MaxStartupWait);
    ~RegionService() override;

    std::int32_t Order() const override { return 0; }
    void Init(Completion completion) override;

private:
    void CallCompletion();

    std::shared_ptr<ProjectUtils::RegionManager> m_RegionManager;
    di::Optional<ProjectUtils::Worker> m_Worker;
    float m_MaxStartupWait;
    Completion m_CompletionHandler;
};

}  // namespace Statistics
