#pragma once

#include <cstdint>
#include <memory>

#include "ui/alerts/welfare/IAlert.h"
#include "ui/character/animation/IWelfareAlertLevel.h"

namespace GameView {

// Health, happiness and life-time warnings together. The group's level is the worse of health and
// happiness; the life-time member stands apart (only its indicator reads it). The character reads
// the group's level to choose its gestures.
class WelfareAlertGroup final : public CharacterView::IWelfareAlertLevel {
public:
    WelfareAlertGroup(std::shared_ptr<IAlert> health, std::shared_ptr<IAlert> happiness,
                      std::shared_ptr<IAlert> lifeTime);

    const std::shared_ptr<IAlert>& Health() const { return m_Health; }
    const std::shared_ptr<IAlert>& Happiness() const { return m_Happiness; }
    const std::shared_ptr<IAlert>& LifeTime() const { return m_LifeTime; }

    std::uint32_t CurrentLevel() const { return m_CurrentLevel; }
    // Updates health and happiness (not the life time); true when the group's level rose.
    bool Update();

    std::uint32_t GetLevel() const override { return m_CurrentLevel; }

private:
    std::uint32_t Evaluate() const;

    std::shared_ptr<IAlert> m_Health;
    std::shared_ptr<IAlert> m_Happiness;
    std::shared_ptr<IAlert> m_LifeTime;
    std::uint32_t m_CurrentLevel = 0;
};

}  // namespace GameView
