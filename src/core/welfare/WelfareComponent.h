#pragma once

#include <memory>

#include "core/loop/GameLoop.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareDynamic.h"

namespace GameCore {

// On a month start: the month's changes of health and happiness.
class WelfareComponent final : public GameLoop::IComponent {
public:
    WelfareComponent(std::shared_ptr<Welfare> health, std::shared_ptr<Welfare> happiness,
                     std::shared_ptr<WelfareDynamic> dynamic);
    void NextDay(Calendar& calendar) override;
    // Both changes are computed from the values before the month, then applied.
    void NextMonth();

private:
    std::shared_ptr<Welfare> m_Health;
    std::shared_ptr<Welfare> m_Happiness;
    std::shared_ptr<WelfareDynamic> m_Dynamic;
};

}  // namespace GameCore
