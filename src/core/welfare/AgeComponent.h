#pragma once

#include <memory>

#include "core/loop/GameLoop.h"
#include "core/welfare/LifeTime.h"

namespace GameCore {

// On the anniversary of the start date: one year older.
class AgeComponent final : public GameLoop::IComponent {
public:
    explicit AgeComponent(std::shared_ptr<LifeTime> lifeTime);
    void NextDay(Calendar& calendar) override;

private:
    std::shared_ptr<LifeTime> m_LifeTime;
};

}  // namespace GameCore
