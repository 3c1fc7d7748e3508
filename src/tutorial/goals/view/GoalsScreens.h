/*
 * Declares the goals layer: its location, its list with header and goal rows, the parts inside a
 * row, and the factory and navigator that open it. The list and the layer factory meet in a shared
 * GoalsListSettings, which holds at most one goal to focus on. Row parts receive their goal
 * through SetItem, and those based on GoalsRowPart redraw at once and again on each UpdateView.
 * Many dependencies are optional, so a component with one missing shows less or does nothing
 * instead of failing. Raw pointer members refer to scene objects, are not owned here and may be
 * null.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/RectTransform.h"
#include "engine/widgets/Text.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/RewardAnimationLauncher.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/scene/layers/GameLocation.h"
#include "shell/scene/layers/IGameLayerFactory.h"
#include "shell/scene/layers/IGameLayerNavigator.h"
#include "tutorial/goals/Goals.h"
#include "tutorial/goals/GoalsTexts.h"
#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/baseviews/ItemIconBehaviour.h"
#include "ui/items/requirements/RequirementsLibrary.h"
#include "ui/items/requirements/views/RequirementsListBehaviour.h"
#include "util/ui/GameObjectsCache.h"
#include "util/ui/IItemsFactory.h"
#include "util/ui/LazyListBehaviour.h"
#include "util/views/IUpdateComponent.h"

namespace GoalsSystem {

// The goals layer with one goal in view.
class GoalsGameLocation final : public GameView::GameLocation {
public:
    // The goal must not be null; the constructor asserts it.
    explicit GoalsGameLocation(std::shared_ptr<const Goal> goal);
    const std::shared_ptr<const Goal>& GetGoal() const { return m_Goal; }

private:
    std::shared_ptr<const Goal> m_Goal;
};

// The goal the next shown list focuses on, from the layer's creation to the list's update.
class GoalsListSettings {
public:
    void FocusOn(std::shared_ptr<const Goal> goal);
    bool HasFocusedGoal() const { return m_Focused != nullptr; }
    // Reading empties the slot, so one request moves the list once. Calling it without a stored
    // goal returns null, hence the HasFocusedGoal test before it is dereferenced.
    std::shared_ptr<const Goal> GetFocusedGoalAndReset() { return std::exchange(m_Focused, nullptr); }

private:
    std::shared_ptr<const Goal> m_Focused;
};

// A row of the list: a group's header or a goal.
struct GoalsListKey {
    // Holds a group for a header and a non-null goal for a row. The key shares ownership, so a
    // listed goal stays alive while the list keeps its keys.
    std::variant<GoalGroup, std::shared_ptr<const Goal>> Value;

    const Goal* GoalOf() const;
    // Two keys are equal when they hold the same kind of value and the same group or the same goal
    // object. Separate goal objects with equal names count as different rows.
    friend bool operator==(const GoalsListKey& a, const GoalsListKey& b) { return a.Value == b.Value; }
};

using GoalsLazyList = ProjectUtils::LazyListBehaviour<GoalsListKey>;

// Ties the selector's goals to a lazy list and decides which row comes into view. UpdateItems
// rebuilds the keys and picks the focus, while FocusOn only scrolls among the rows already there.
class GoalsListBehaviour final : public engine::Behaviour,
                                 public ProjectUtils::Injectable<GoalsListBehaviour> {
public:
    // Makes the header and row objects of the list.
    class IItemsFactory {
    public:
        virtual ~IItemsFactory() = default;
        // The group version makes a header and the goal version a row. ItemsFactoryAdapter calls
        // either one only after the cache had no object for the id.
        virtual engine::GameObject* Create(GoalGroup group) = 0;
        virtual engine::GameObject* Create(const Goal& goal) = 0;
        virtual float GetHeaderHeight() const = 0;
        virtual float GetItemHeight() const = 0;
        // Objects with the same id are exchanged freely. A cached header is given no new data on
        // reuse, so groups whose headers look different need different ids; goals may share one as
        // long as SetItem is enough to refresh the row.
        virtual std::string GetCacheID(GoalGroup group) const = 0;
        virtual std::string GetCacheID(const Goal& goal) const = 0;
    };

    using Inject = di::Deps<di::Optional<IItemsFactory>, di::Optional<ProjectUtils::GameObjectsCache>,
                            di::Optional<GoalsSelector>, di::Optional<GoalsListSettings>>;
    void Init(di::Optional<IItemsFactory> factory, di::Optional<ProjectUtils::GameObjectsCache> cache,
              di::Optional<GoalsSelector> selector, di::Optional<GoalsListSettings> settings);

    void FocusOn(const Goal& goal);
    void UpdateItems();
    // The keys of the main goals, then of the global ones, each group under its header.
    std::vector<GoalsListKey> GetItems() const;
    // Static and dependent on the selector alone, so the order of rows can be obtained without a
    // scene object.
    static std::vector<GoalsListKey> GetItems(const GoalsSelector& selector);
    // The first waiting reward, else the first goal in progress; none when every goal is completed.
    static std::optional<int> GetFocusIndex(const std::vector<GoalsListKey>& keys);
    // The requested goal's row, or the first row when it is not listed.
    static int GetIndexOf(const std::vector<GoalsListKey>& keys, const Goal& goal);

    // Has to be assigned before Init, which installs the row factory on it. While it is null,
    // UpdateItems and FocusOn do nothing, and a pending focus request is not used up.
    GoalsLazyList* m_List = nullptr;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<GoalsSelector> m_Selector;
    // Must be the same object that GoalsLayerFactory writes to, otherwise a request never reaches
    // this list.
    std::shared_ptr<GoalsListSettings> m_Settings;
};

// Rows taken from and given back to the objects cache, the goal handed to every goal component.
class ItemsFactoryAdapter final : public ProjectUtils::IItemsFactory<GoalsListKey> {
public:
    // Both arguments must be non-null and are asserted, since the methods use them unchecked.
    ItemsFactoryAdapter(std::shared_ptr<GoalsListBehaviour::IItemsFactory> factory,
                        std::shared_ptr<ProjectUtils::GameObjectsCache> cache);
    float GetHeight(const GoalsListKey& key) override;
    engine::GameObject* Create(const GoalsListKey& key, float width) override;
    bool Release(engine::GameObject* item, const GoalsListKey& key) override;

private:
    // Shared by Create and Release so that an object is stored and searched for under the same
    // rule.
    std::string CacheIdOf(const GoalsListKey& key) const;

    std::shared_ptr<GoalsListBehaviour::IItemsFactory> m_Factory;
    std::shared_ptr<ProjectUtils::GameObjectsCache> m_Cache;
};

// Ordered from nothing to take, through a waiting reward, to a taken one. StatusOf never yields
// Unknown, not even for a missing goal, which it reports as Idle.
enum class GoalsStatus { Unknown = 0, Idle = 1, HasReward = 2, Completed = 3 };

// A row's part that shows its goal and re-reads it on every update post.
class GoalsRowPart : public engine::Behaviour,
                     public BaseItemsView::IItemComponent<Goal>,
                     public ProjectUtils::IUpdateComponent {
public:
    void SetItem(std::shared_ptr<const Goal> goal) override {
        // Stored before UpdateView, since the overrides read it back through GetGoal. Null is
        // accepted: the parts declared below then hide themselves, clear their label or show Idle.
        m_Goal = std::move(goal);
        UpdateView(false);
    }
    const std::shared_ptr<const Goal>& GetGoal() const { return m_Goal; }

private:
    std::shared_ptr<const Goal> m_Goal;
};

// Shows exactly one of the three state objects, chosen by StatusOf, so a state that changes while
// the row is visible is picked up at the next update.
class GoalsStatusBehaviour final : public GoalsRowPart {
public:
    static GoalsStatus StatusOf(const Goal* goal);
    void UpdateView(bool animated) override;

    engine::GameObject* m_IdleState = nullptr;
    engine::GameObject* m_HasRewardState = nullptr;
    engine::GameObject* m_CompletedState = nullptr;
    engine::GameObject* m_RewardPanel = nullptr;
};

// Takes the row's reward, flies it from the source and then tells its listeners.
class GoalsCompleteBehaviour final : public engine::Behaviour,
                                     public BaseItemsView::IItemComponent<Goal>,
                                     public ProjectUtils::Injectable<GoalsCompleteBehaviour> {
public:
    // Seconds between a successful launch and the call to the listeners. It is a fixed wait and is
    // not tied to the real end of the animation.
    static constexpr float FlightWait = 1.0f;

    using Inject = di::Deps<di::Optional<GoalsList>, di::Optional<RewardSystem::RewardAnimationLauncher>>;
    void Init(di::Optional<GoalsList> list, di::Optional<RewardSystem::RewardAnimationLauncher> launcher);
    // Nothing is drawn here, so the goal is only remembered for the next Complete.
    void SetItem(std::shared_ptr<const Goal> goal) override { m_Goal = std::move(goal); }
    // Does nothing without a list, a goal or a waiting reward. Listeners hear of it right away
    // when no flight is started, and after FlightWait when one is.
    void Complete();
    void AddCompletionHandler(std::function<void()> action);

    // Where the flight starts. Left null, the reward is still taken, just without an animation.
    engine::RectTransform* m_AnimationSource = nullptr;
    engine::Event<> m_OnCompleted;

private:
    std::shared_ptr<GoalsList> m_List;
    std::shared_ptr<RewardSystem::RewardAnimationLauncher> m_Launcher;
    // Const, because the row only reads it; the change of state goes through m_List, which
    // supplies its own goal of that name.
    std::shared_ptr<const Goal> m_Goal;
};

// The counter and the target, only for targets of 2 or more.
class GoalsProgressFormatterBehaviour final : public GoalsRowPart {
public:
    void UpdateView(bool animated) override;
    engine::widgets::Text* m_Label = nullptr;
    // Argument 0 is the current value and 1 the target, so 3 of 5 prints as 3/5. Any replacement
    // must be a valid fmt format for these two values.
    std::string m_Format = "{0}/{1}";
};

// A job goal's requirements; hidden for every other goal and for a job without requirements.
class GoalsRequirementsListBehaviour final : public GoalsRowPart,
                                             public ProjectUtils::Injectable<GoalsRequirementsListBehaviour> {
public:
    using Inject = di::Deps<di::Optional<RequirementsView::RequirementsLibrary>>;
    void Init(di::Optional<RequirementsView::RequirementsLibrary> library) { m_Library = std::move(library); }
    void UpdateView(bool animated) override;
    RequirementsView::RequirementsListBehaviour* m_List = nullptr;

private:
    std::shared_ptr<RequirementsView::RequirementsLibrary> m_Library;
    // Remembers whose requirements fill the list, purely for comparison. It does not keep the goal
    // alive and must not be dereferenced.
    const Goal* m_Shown = nullptr;
};

// Opens the information dialog for the row's goal. The goal is passed on after opening, so the
// dialog's own components show it through the same SetItem mechanism as the row.
class GoalsOpenInfoDialogBehaviour final : public engine::Behaviour,
                                           public BaseItemsView::IItemComponent<Goal>,
                                           public ProjectUtils::Injectable<GoalsOpenInfoDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameView::DialogManager>>;
    void Init(di::Optional<GameView::DialogManager> dialogs) { m_Dialogs = std::move(dialogs); }
    void SetItem(std::shared_ptr<const Goal> goal) override { m_Goal = std::move(goal); }
    void OpenDialog();

private:
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
    std::shared_ptr<const Goal> m_Goal;
};

// Adds nothing to the template; it only gives the goal version a concrete type.
class GoalsIconBehaviour final : public BaseItemsView::ItemIconBehaviour<Goal> {};

// Prints the goal's task into the label and leaves it empty when the formatter has no text for it.
class GoalsTaskFormatterBehaviour final : public GoalsRowPart,
                                          public ProjectUtils::Injectable<GoalsTaskFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GoalsTaskFormatter>>;
    void Init(di::Optional<GoalsTaskFormatter> formatter) { m_Formatter = std::move(formatter); }
    void UpdateView(bool animated) override;
    engine::widgets::Text* m_Label = nullptr;

private:
    std::shared_ptr<GoalsTaskFormatter> m_Formatter;
};

class GoalsRewardFormatterBehaviour final : public GoalsRowPart,
                                            public ProjectUtils::Injectable<GoalsRewardFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GoalsRewardFormatter>>;
    void Init(di::Optional<GoalsRewardFormatter> formatter) { m_Formatter = std::move(formatter); }
    void UpdateView(bool animated) override;
    engine::widgets::Text* m_Label = nullptr;
    // Passed unchanged to the formatter with the goal, so the same reward can be printed
    // differently in different places.
    std::string m_Style;

private:
    std::shared_ptr<GoalsRewardFormatter> m_Formatter;
};

// Stores a requested goal for the list, then makes the layer.
class GoalsLayerFactory final : public GameView::IGameLayerFactory {
public:
    using Inject = di::Deps<ProjectUtils::IGameObjectFactory, GoalsListSettings>;
    // Neither pointer is checked later: the factory is used for each layer, the settings when a
    // location names a goal.
    GoalsLayerFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                      std::shared_ptr<GoalsListSettings> settings)
        : m_Factory(std::move(factory)), m_Settings(std::move(settings)) {}

    std::vector<GameView::GameLayer> GetLayers() const override { return {GameView::GameLayer::Goals}; }
    engine::RectTransform* Create(const GameView::GameLocation& location) override;
    // Ignores its arguments and answers false, so nothing is destroyed or cached here.
    bool Release(engine::RectTransform&, GameView::GameLayer) override { return false; }

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::shared_ptr<GoalsListSettings> m_Settings;
};

// A layer already there scrolls to the requested goal.
class GoalsLayerNavigator final : public GameView::IGameLayerNavigator {
public:
    // Names the same layer as GoalsLayerFactory, which handles creation, while this class handles
    // a layer that is already present.
    std::vector<GameView::GameLayer> GetLayers() const override { return {GameView::GameLayer::Goals}; }
    void OpenLocation(engine::RectTransform& transform, GameView::GameLayerState state,
                      const GameView::GameLocation& location) override;
};

}  // namespace GoalsSystem
