#pragma once

#include <memory>

#include "core/loop/GameLoop.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareDynamic.h"

namespace GameCore {

// On a month start: the month's change of life energy.
class LifeComponent final : public GameLoop::IComponent {
public:
    LifeComponent(std::shared_ptr<LifeTime> lifeTime, std::shared_ptr<WelfareDynamic> dynamic);
    void NextDay(Calendar& calendar) override;

private:
    std::shared_ptr<LifeTime> m_LifeTime;
    std::shared_ptr<WelfareDynamic> m_Dynamic;
};

}  // namespace GameCore
