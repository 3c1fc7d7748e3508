#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/gameover/Resurrection.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/game/GameState.h"
#include "rewards/consumers/IRewardConsumer.h"

namespace RewardSystem {

// A life-time reward, or a booster that keeps health or happiness, bought while the life is over
// brings the character back. The registry runs it after every other consumer, so the energy and
// the booster are in place first.
class ResurrectionRewardConsumer final : public IRewardConsumer {
public:
    using Inject = di::Deps<ProjectUtils::GameState, di::Optional<GameCore::Resurrection>>;
    ResurrectionRewardConsumer(di::Required<const ProjectUtils::GameState> state,
                               di::Optional<GameCore::Resurrection> resurrection)
        : m_State(std::move(state)), m_Resurrection(std::move(resurrection)) {}

    std::vector<std::string_view> GetRewardTypes() const override;
    void Consume(const IReward& reward) override;

private:
    std::shared_ptr<const ProjectUtils::GameState> m_State;
    std::shared_ptr<GameCore::Resurrection> m_Resurrection;
};

}  // namespace RewardSystem
