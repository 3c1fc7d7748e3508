#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/welfare/Welfare.h"
#include "ui/alerts/welfare/IAlert.h"
#include "values/RangeDictionary.h"

namespace GameView {

// Health or happiness against descending thresholds: the i-th threshold opens level i and 0 opens
// the last level, so {50, 25, 10} gives 0 from 50, 1 from 25, 2 from 10 and 3 below 10.
class WelfareAlert final : public IAlert {
public:
    WelfareAlert(std::shared_ptr<const GameCore::Welfare> welfare, std::span<const double> thresholds);

    std::uint32_t CurrentLevel() const override { return m_CurrentLevel; }
    bool Update() override;

    // The i-th threshold opens level i.
    static void FillLevels(ProjectUtils::RangeDictionary<double, std::uint32_t>& levels,
                           std::span<const double> thresholds);

private:
    std::uint32_t Evaluate() const;

    std::shared_ptr<const GameCore::Welfare> m_Welfare;
    ProjectUtils::RangeDictionary<double, std::uint32_t> m_Levels;
    std::uint32_t m_CurrentLevel = 0;
};

}  // namespace GameView
