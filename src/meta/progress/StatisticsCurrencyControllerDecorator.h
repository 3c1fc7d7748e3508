#pragma once

#include <cstdint>
#include <memory>

#include "meta/progress/MetaStatisticsState.h"
#include "meta/quests/ICurrencyController.h"

namespace MetaSceneIntegration {

// Counts the stars the rocket really takes: a value below 1 or above the balance takes nothing and
// is not counted.
class StatisticsCurrencyControllerDecorator final : public Meta::RocketLogic::ICurrencyController {
public:
    StatisticsCurrencyControllerDecorator(std::shared_ptr<Meta::RocketLogic::ICurrencyController> inner,
                                          std::shared_ptr<MetaStatisticsState> statistics)
        : m_Inner(std::move(inner)), m_Statistics(std::move(statistics)) {}

    std::int32_t GetValue() const override { return m_Inner->GetValue(); }
    void Consume(std::int32_t value) override {
        const std::int32_t before = m_Inner->GetValue();
        m_Inner->Consume(value);
        const std::int32_t taken = before - m_Inner->GetValue();
        if (taken > 0) {
            m_Statistics->TotalStarsSpent += taken;
        }
    }

private:
    std::shared_ptr<Meta::RocketLogic::ICurrencyController> m_Inner;
    std::shared_ptr<MetaStatisticsState> m_Statistics;
};

}  // namespace MetaSceneIntegration
