#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareDynamic.h"
#include "di/Container.h"
#include "di/IInstaller.h"
#include "ui/character/CharacterAnimation.h"
#include "values/RangeDictionary.h"

namespace GameView {

// One warning level over one value: 0 when all is well, higher when worse.
class IAlert {
public:
    virtual ~IAlert() = default;
    // The level of the last evaluation.
    virtual std::uint32_t CurrentLevel() const = 0;
    // Re-evaluates the level; true when it rose.
    virtual bool Update() = 0;
};

// Health or happiness against descending thresholds: the i-th threshold opens level i and 0 opens
// the last level, so {50, 25, 10} gives 0 from 50, 1 from 25, 2 from 10 and 3 below 10.
class WelfareAlert final : public IAlert {
public:
    WelfareAlert(std::shared_ptr<const GameCore::Welfare> welfare, std::span<const double> thresholds);

    std::uint32_t CurrentLevel() const override { return m_CurrentLevel; }
    bool Update() override;

private:
    std::uint32_t Evaluate() const;

    std::shared_ptr<const GameCore::Welfare> m_Welfare;
    ProjectUtils::RangeDictionary<double, std::uint32_t> m_Levels;
    std::uint32_t m_CurrentLevel = 0;
};

// The life energy's monthly change against descending thresholds: the i-th threshold opens level i.
// A drain beyond the last threshold is the worst of all, so it keeps the last threshold's level.
class LifeTimeWelfareAlert final : public IAlert {
public:
    LifeTimeWelfareAlert(std::shared_ptr<const GameCore::WelfareDynamic> dynamic,
                         std::span<const double> thresholds);

    std::uint32_t CurrentLevel() const override { return m_CurrentLevel; }
    bool Update() override;

private:
    std::uint32_t Evaluate() const;

    std::shared_ptr<const GameCore::WelfareDynamic> m_Dynamic;
    ProjectUtils::RangeDictionary<double, std::uint32_t> m_Levels;
    double m_LowestBound = 0.0;
    std::uint32_t m_TopLevel = 0;
    std::uint32_t m_CurrentLevel = 0;
};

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

// The two groups: the dialog's for every consumer (the character's hook included), and the
// indicators' with earlier thresholds, given only to the indicator component; and the dialog's
// panel template.
class WelfareAlertInstaller final : public di::IInstaller {
public:
    static constexpr double DialogThresholds[] = {50.0, 25.0, 10.0};
    static constexpr double IndicatorThresholds[] = {80.0, 50.0, 25.0};
    static constexpr double LifeTimeThresholds[] = {-2.0, -3.5, -4.7, -8.0};

    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<WelfareAlertGroup> CreateGroup(di::Container& context,
                                                          std::span<const double> thresholds);
};

}  // namespace GameView
