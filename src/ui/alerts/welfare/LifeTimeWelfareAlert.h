#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/welfare/WelfareDynamic.h"
#include "ui/alerts/welfare/IAlert.h"
#include "values/RangeDictionary.h"

namespace GameView {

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

}  // namespace GameView
