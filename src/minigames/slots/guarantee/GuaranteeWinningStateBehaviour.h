#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/guarantee/IGuaranteeWinningLocker.h"

namespace SlotsIntegration {

// Shows the offer's parts of its state: guaranteed spins queued, the lock running, or ready to buy.
// The paid controls belong to the ready nodes, so that nobody pays for an offer the lock refuses.
class GuaranteeWinningStateBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::Injectable<GuaranteeWinningStateBehaviour> {
public:
    enum class State : int { Ready = 0, Active = 1, Restore = 2 };
    struct Node {
        State NodeState = State::Ready;
        engine::GameObject* Target = nullptr;
    };

    using Inject = di::Deps<di::Optional<GuaranteeWinningSteps>, di::Optional<IGuaranteeWinningLocker>>;
    void Init(di::Optional<GuaranteeWinningSteps> steps, di::Optional<IGuaranteeWinningLocker> locker) {
        m_Steps = std::move(steps);
        m_Locker = std::move(locker);
    }

    std::vector<Node> Nodes;

    State Evaluate() const;
    std::optional<State> Shown() const { return m_State; }

protected:
    void OnEnable() override { Show(Evaluate()); }
    void Update(float) override;

private:
    void Show(State state);

    std::shared_ptr<const GuaranteeWinningSteps> m_Steps;
    std::shared_ptr<const IGuaranteeWinningLocker> m_Locker;
    std::optional<State> m_State;
};

}  // namespace SlotsIntegration
