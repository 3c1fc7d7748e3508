/*
 * Reports the star balance and the total of stars spent as user properties, and tells whether
 * either differs from the pair last taken as reported.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "currencies/stars/StarsBalance.h"
#include "frame/session/IUserPropsSource.h"
#include "meta/progress/MetaStatisticsState.h"

namespace MetaSceneIntegration {

// "star" and "star_spent".
class BalanceUserPropsSource final : public Statistics::IUserPropsSource {
public:
    BalanceUserPropsSource(std::shared_ptr<const MetaIntegration::StarsBalance> balance,
                           std::shared_ptr<const MetaStatisticsState> statistics)
        : m_Balance(std::move(balance)), m_Statistics(std::move(statistics)) {}

    void Reset() override { m_Reported = Current(); }
    // With no pair stored yet, the values count as changed. Comparing both matters: earning 5
    // stars and spending 5 leaves the balance equal but raises the total spent.
    bool WasChanged() override { return !m_Reported || *m_Reported != Current(); }
    // Takes the values as they are now, not those GetUserProps gave out, so neither may change
    // between the two calls.
    void MarkAsReported() override { m_Reported = Current(); }
    void GetUserProps(Statistics::UserProps& props) override {
        props["star"] = m_Balance->Value();
        props["star_spent"] = m_Statistics->TotalStarsSpent;
    }

private:
    std::pair<std::uint32_t, std::int32_t> Current() const {
        return {m_Balance->Value(), m_Statistics->TotalStarsSpent};
    }

    std::shared_ptr<const MetaIntegration::StarsBalance> m_Balance;
    std::shared_ptr<const MetaStatisticsState> m_Statistics;
    std::optional<std::pair<std::uint32_t, std::int32_t>> m_Reported;
};

}  // namespace MetaSceneIntegration
