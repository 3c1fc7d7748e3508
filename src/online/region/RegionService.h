#pragma once

#include <memory>

#include "di/Deps.h"
#include "frame/services/IService.h"
#include "online/region/RegionManager.h"

namespace Statistics {

// Holds the start-up's later services until the geo request has ended (at most its time-out).
class RegionService final : public ProjectUtils::IService {
public:
    using Inject = di::Deps<ProjectUtils::RegionManager>;
    explicit RegionService(std::shared_ptr<ProjectUtils::RegionManager> regionManager);

    std::int32_t Order() const override { return 0; }
    void Init(Completion completion) override;

private:
    std::shared_ptr<ProjectUtils::RegionManager> m_RegionManager;
    Completion m_CompletionHandler;
};

}  // namespace Statistics
