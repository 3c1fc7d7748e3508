#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/welfare/WelfareGroup.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/consumers/IRewardConsumer.h"

namespace RewardSystem {

// Health and happiness to full: for a welfare reward, and for a booster reward as far as the
// booster affects each, before the booster's timer starts.
class WelfareRewardConsumer final : public IRewardConsumer {
public:
    static constexpr double FullValue = 100.0;

    using Inject = di::Deps<GameCore::WelfareGroup>;
    explicit WelfareRewardConsumer(di::Required<GameCore::WelfareGroup> welfare)
        : m_Welfare(std::move(welfare)) {}

    std::vector<std::string_view> GetRewardTypes() const override;
    void Consume(const IReward& reward) override;

private:
    std::shared_ptr<GameCore::WelfareGroup> m_Welfare;
};

}  // namespace RewardSystem
