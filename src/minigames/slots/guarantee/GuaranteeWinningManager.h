#pragma once

#include <cstdint>
#include <memory>

#include "di/Deps.h"
#include "di/Required.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/guarantee/GuaranteeWinningStepsGenerator.h"
#include "rewards/seams/IWinPosSpins.h"

namespace SlotsIntegration {

// Queues guaranteed spins: bought with a charge, or given by a reward with no charge and no lock.
class GuaranteeWinningManager final : public RewardSystem::IWinPosSpins {
public:
    using Inject = di::Deps<GuaranteeWinningSteps, IGuaranteeWinningStepsGenerator>;

    GuaranteeWinningManager(di::Required<GuaranteeWinningSteps> steps,
                            di::Required<IGuaranteeWinningStepsGenerator> generator)
        : m_Steps(std::move(steps)), m_Generator(std::move(generator)) {}

    void Add(std::uint32_t steps) override { m_Steps->AddSteps(m_Generator->Generate(steps)); }

private:
    std::shared_ptr<GuaranteeWinningSteps> m_Steps;
    std::shared_ptr<IGuaranteeWinningStepsGenerator> m_Generator;
};

}  // namespace SlotsIntegration
