#pragma once

#include <memory>
#include <string>

#include "core/guards/Guard.h"
#include "di/Deps.h"
#include "shell/tutorial/IMarkerAnimation.h"
#include "tutorial/hints/HintsLaunchManager.h"
#include "tutorial/hints/HintsNames.h"
#include "tutorial/hints/HintsSequence.h"

namespace Tutorial {

// Once the goals open, an idle player is shown the goals button.
class GoalsHintLaunchInfo final : public IHintLaunchInfo {
public:
    static constexpr std::string_view GuardTag = "Goals";

    using Inject = di::Deps<GameCore::Guard>;
    explicit GoalsHintLaunchInfo(std::shared_ptr<const GameCore::Guard> guard);

    std::string GetHintName() const override { return std::string(HintsNames::Goals); }
    float GetCooldown(std::uint32_t) const override { return HintsTiming::GoalsHintCooldown; }
    bool IsReady() const override { return m_Guard->IsAvailable(GuardTag); }
    void OnFinish(bool) override {}

private:
    std::shared_ptr<const GameCore::Guard> m_Guard;
};

// Wobbles the goals button's marker while the hand points at it, until any tap.
class GoalsHintsSequence final : public HintsSequenceBase {
public:
    static constexpr std::string_view Marker = "Goals";

    using Inject = di::Deps<TargetsPool>;
    explicit GoalsHintsSequence(std::shared_ptr<TargetsPool> targetsPool);

    void RunAnimation();
    void StopAnimation();

protected:
    engine::Routine GetSteps() override;

private:
    IMarkerAnimation* m_Animation = nullptr;
    std::weak_ptr<void> m_AnimationLifetime;
};

}  // namespace Tutorial
