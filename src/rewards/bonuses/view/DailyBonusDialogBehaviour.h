#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/speedup/IPopUpHintManager.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/RewardAnimationLauncher.h"
#include "rewards/bonuses/daily/Activator.h"
#include "rewards/bonuses/daily/DailyBonusDispatcher.h"
#include "rewards/bonuses/daily/Progress.h"
#include "rewards/bonuses/view/DailyBonusDayFormatter.h"
#include "rewards/bonuses/view/DailyBonusIconSpriteAtlas.h"
#include "rewards/bonuses/view/DailyBonusItemsSet.h"
#include "rewards/texts/RewardFormatter.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/TimerBehaviour.h"

namespace DailyBonusView {

// The "DailyBonus" dialog: fourteen day cells with their caption, icon, reward text and status
// colour, the collect button and the countdown to the next bonus day. A collection flies the
// reward from the cell of the collected step. A booster or item cell carries an information
// button that tells at the cell what the reward does.
class DailyBonusDialogBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::IUpdateComponent,
                                        public ProjectUtils::Injectable<DailyBonusDialogBehaviour> {
public:
    struct Cell {
        engine::GameObject* Root = nullptr;
        engine::widgets::Image* Background = nullptr;
        engine::widgets::Text* Day = nullptr;
        engine::widgets::Image* Icon = nullptr;
        engine::widgets::Text* Reward = nullptr;
        // Shown for booster and item rewards only.
        engine::GameObject* Info = nullptr;
    };
    // The background colour per status, in the order of Status.
    struct Colours {
        engine::Rgba Idle;
        engine::Rgba Active;
        engine::Rgba ActivePassed;
        engine::Rgba Passed;
    };

    using Inject =
        di::Deps<DailyBonusItemsSet, DailyBonusDayFormatter, RewardSystem::RewardFormatter,
                 DailyBonusIconSpriteAtlas, DailyBonus::Activator, DailyBonus::Progress,
                 DailyBonus::DailyBonusDispatcher, di::Optional<RewardSystem::RewardAnimationLauncher>,
                 di::Optional<GameView::IPopUpHintManager>>;
    void Init(std::shared_ptr<DailyBonusItemsSet> items, std::shared_ptr<DailyBonusDayFormatter> days,
              std::shared_ptr<RewardSystem::RewardFormatter> rewards,
              std::shared_ptr<DailyBonusIconSpriteAtlas> icons,
              std::shared_ptr<DailyBonus::Activator> activator,
              std::shared_ptr<DailyBonus::Progress> progress,
              std::shared_ptr<DailyBonus::DailyBonusDispatcher> dispatcher,
              di::Optional<RewardSystem::RewardAnimationLauncher> launcher,
              di::Optional<GameView::IPopUpHintManager> hints);

    std::vector<Cell> Cells;
    Colours StatusColours{};
    engine::GameObject* ActiveStateObject = nullptr;
    engine::GameObject* IdleStateObject = nullptr;
    engine::widgets::Text* TimerLabel = nullptr;

    void UpdateView(bool animated) override;
    // The collect button.
    void Activate();
    // A cell's information button: the reward's long description beside the cell.
    void ShowInfo(std::size_t cell);
    // Whether a reward of this kind has an information button.
    static bool HasInfo(const RewardSystem::IReward& reward);
    // The cells' models, in step order (none past the ladder).
    const std::vector<DailyBonusItemPtr>& Items() const { return m_Items; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    class Flight;

    void Fill();
    void ShowTime(platform::TimeSpan remain);
    void Launch(std::uint32_t day);

    std::shared_ptr<DailyBonusItemsSet> m_ItemsSet;
    std::shared_ptr<DailyBonusDayFormatter> m_Days;
    std::shared_ptr<RewardSystem::RewardFormatter> m_Rewards;
    std::shared_ptr<DailyBonusIconSpriteAtlas> m_Icons;
    std::shared_ptr<DailyBonus::Activator> m_Activator;
    std::shared_ptr<DailyBonus::Progress> m_Progress;
    std::shared_ptr<DailyBonus::DailyBonusDispatcher> m_Dispatcher;
    std::shared_ptr<RewardSystem::RewardAnimationLauncher> m_Launcher;
    std::shared_ptr<GameView::IPopUpHintManager> m_Hints;
    std::shared_ptr<DailyBonus::IDailyBonusHandler> m_Flight;
    std::vector<DailyBonusItemPtr> m_Items;
    ProjectUtils::TimerBehaviour* m_Timer = nullptr;
    bool m_Started = false;
};

}  // namespace DailyBonusView
