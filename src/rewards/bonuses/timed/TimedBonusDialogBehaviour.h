#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/bonuses/timed/TimedBonus.h"
#include "rewards/bonuses/timed/TimedBonusActivator.h"
#include "rewards/texts/RewardFormatter.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"

namespace TimedBonusSystem {

// The dialog "SpecialBonusReward": collects as it opens, shows each part of the reward for a
// moment and sends it flying to its counter, then closes. Opened when the bonus is no longer
// collectable (the timer restarted meanwhile) it grants nothing, so it shows nothing and closes.
class TimedBonusDialogBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::Injectable<TimedBonusDialogBehaviour> {
public:
    static constexpr float ShowSeconds = 1.0f;
    static constexpr float NextPartSeconds = 1.5f;

    struct IconSettings {
        engine::widgets::Image* Image = nullptr;
        std::string Coins;
        std::string Tickets;
        std::string Stars;
    };

    using Inject = di::Deps<TimedBonus, TimedBonusActivator, RewardSystem::RewardFormatter,
                            di::Optional<RewardSystem::AnimationLauncher>, ProjectUtils::UpdateDispatcher>;
    void Init(std::shared_ptr<TimedBonus> bonus, std::shared_ptr<TimedBonusActivator> activator,
              std::shared_ptr<RewardSystem::RewardFormatter> formatter,
              di::Optional<RewardSystem::AnimationLauncher> launcher,
              std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher);

    IconSettings Icon;
    engine::widgets::Text* Label = nullptr;
    engine::RectTransform* RewardAnimationSource = nullptr;
    GameView::DialogPresenterBehaviour* Presenter = nullptr;

    // The parts collected on opening, in the order shown; empty when nothing was granted.
    const std::vector<RewardSystem::RewardPtr>& Parts() const { return m_Parts; }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    enum class Phase { Showing, Flying, Waiting, Done };

    void ShowPart();
    void LaunchPart();
    void Close();

    std::shared_ptr<TimedBonus> m_Bonus;
    std::shared_ptr<TimedBonusActivator> m_Activator;
    std::shared_ptr<RewardSystem::RewardFormatter> m_Formatter;
    std::shared_ptr<RewardSystem::AnimationLauncher> m_Launcher;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::vector<RewardSystem::RewardPtr> m_Parts;
    std::size_t m_Index = 0;
    Phase m_Phase = Phase::Done;
    float m_Elapsed = 0.0f;
    bool m_WaitForFlight = false;
};

}  // namespace TimedBonusSystem
