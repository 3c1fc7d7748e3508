#pragma once

#include <memory>

#include "core/welfare/LifeTime.h"
#include "frame/UpdateDispatcher.h"

namespace GameView {

// Three more months of life energy, as the alert's rewarded video grants.
class LifeTimeBooster {
public:
    LifeTimeBooster(std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                    std::shared_ptr<GameCore::LifeTime> lifeTime, double value);

    double Value() const { return m_Value; }
    void Activate();

private:
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::shared_ptr<GameCore::LifeTime> m_LifeTime;
    double m_Value;
};

}  // namespace GameView
