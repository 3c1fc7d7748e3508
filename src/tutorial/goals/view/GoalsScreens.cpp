/*
 * Builds the goals list, fills its rows and carries a request to show one goal from the layer's
 * opening to the list. GoalsListBehaviour turns the selector's goals into keys, and
 * ItemsFactoryAdapter turns keys into objects, reusing cached ones and handing each goal row its
 * goal. A request takes one of two paths: GoalsLayerFactory stores it in GoalsListSettings before
 * a new layer is made, while GoalsLayerNavigator scrolls a layer that already exists. The row
 * parts redraw from their goal, and GoalsCompleteBehaviour takes the reward before it plays any
 * flight.
 */
#include "tutorial/goals/view/GoalsScreens.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/routine/Instruction.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "ui/items/baseviews/ItemsHelper.h"
#include "values/Assert.h"

namespace GoalsSystem {

GoalsGameLocation::GoalsGameLocation(std::shared_ptr<const Goal> goal)
    : GameLocation(GameView::GameLayer::Goals), m_Goal(std::move(goal)) {
    // Tests the member because the parameter has been moved from. GoalsLayerNavigator dereferences
    // this goal without a check of its own.
    DebugUtils::Assert::IsTrue(m_Goal != nullptr);
}

void GoalsListSettings::FocusOn(std::shared_ptr<const Goal> goal) {
    DebugUtils::Assert::IsTrue(goal != nullptr);
    // Only one request is kept, so a later one replaces a goal that no list has taken yet.
    m_Focused = std::move(goal);
}

const Goal* GoalsListKey::GoalOf() const {
    const auto* goal = std::get_if<std::shared_ptr<const Goal>>(&Value);
    // Null stands for a header, and callers use that to tell the two kinds of row apart.
    return goal != nullptr ? goal->get() : nullptr;
}

void GoalsListBehaviour::Init(di::Optional<IItemsFactory> factory,
                              di::Optional<ProjectUtils::GameObjectsCache> cache,
                              di::Optional<GoalsSelector> selector,
                              di::Optional<GoalsListSettings> settings) {
    m_Selector = std::move(selector);
    m_Settings = std::move(settings);
    // The adapter asserts on both of its parts, so it is made only when both were supplied. m_List
    // has to be set before Init runs, or the list gets no factory from here.
    if (m_List != nullptr && factory != nullptr && cache != nullptr) {
        m_List->SetFactory(std::make_shared<ItemsFactoryAdapter>(std::move(factory), std::move(cache)));
    }
}

void GoalsListBehaviour::OnEnable() {
    // Without a selector the update is skipped entirely, so the list is not emptied and a stored
    // focus request stays pending.
    if (m_Selector) {
        UpdateItems();
    }
}

std::vector<GoalsListKey> GoalsListBehaviour::GetItems() const {
    return m_Selector ? GetItems(*m_Selector) : std::vector<GoalsListKey>{};
}

std::vector<GoalsListKey> GoalsListBehaviour::GetItems(const GoalsSelector& selector) {
    std::vector<GoalsListKey> keys;
    // This order is the order on screen. Goals of other groups, such as house goals, get no row.
    for (const GoalGroup group : {GoalGroup::Main, GoalGroup::Global}) {
        const auto goals = selector.GetGoals(group);
        // Skipping an empty group keeps a header from standing without rows.
        if (goals.empty()) {
            continue;
        }
        keys.push_back({group});
        for (const auto& goal : goals) {
            keys.push_back({std::shared_ptr<const Goal>(goal)});
        }
    }
    return keys;
}

// The index counts headers too. For the keys Main, A, B, Global, C with A completed and B in
// progress, a reward waiting on C gives 4; without that reward the second search gives 2, for B.
std::optional<int> GoalsListBehaviour::GetFocusIndex(const std::vector<GoalsListKey>& keys) {
    auto focus = std::find_if(keys.begin(), keys.end(), [](const auto& key) {
        const Goal* goal = key.GoalOf();
        return goal != nullptr && goal->HasReward();
    });
    if (focus == keys.end()) {
        focus = std::find_if(keys.begin(), keys.end(), [](const auto& key) {
            const Goal* goal = key.GoalOf();
            return goal != nullptr && !goal->IsCompleted();
        });
    }
    if (focus == keys.end()) {
        return std::nullopt;
    }
    return static_cast<int>(focus - keys.begin());
}

int GoalsListBehaviour::GetIndexOf(const std::vector<GoalsListKey>& keys, const Goal& goal) {
    // Goals are matched by address, so the caller must pass the very object the selector returned;
    // an equal name is not enough.
    const auto it =
        std::find_if(keys.begin(), keys.end(), [&](const auto& key) { return key.GoalOf() == &goal; });
    return it == keys.end() ? 0 : static_cast<int>(it - keys.begin());
}

void GoalsListBehaviour::UpdateItems() {
    if (m_List == nullptr) {
        return;
    }
    const auto keys = GetItems();
    // A stored request outranks the waiting reward and is used up here, so the next update goes
    // back to the usual choice. The returned pointer lives until the call ends, which keeps the
    // dereferenced goal alive during the search.
    if (m_Settings && m_Settings->HasFocusedGoal()) {
        m_List->SetItems(keys, GetIndexOf(keys, *m_Settings->GetFocusedGoalAndReset()));
    } else if (const auto focus = GetFocusIndex(keys)) {
        m_List->UpdateItems(keys, *focus);
    } else {
        m_List->UpdateItems(keys);
    }
}

void GoalsListBehaviour::FocusOn(const Goal& goal) {
    if (m_List == nullptr) {
        return;
    }
    // Searches the rows the list holds now rather than fresh keys, so the index fits what is
    // displayed. A goal that is not there leaves the position alone, unlike GetIndexOf, which
    // falls back to 0.
    const auto& items = m_List->GetItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].Key.GoalOf() == &goal) {
            m_List->FocusOnItemWithIndex(static_cast<int>(i));
            return;
        }
    }
}

ItemsFactoryAdapter::ItemsFactoryAdapter(std::shared_ptr<GoalsListBehaviour::IItemsFactory> factory,
                                         std::shared_ptr<ProjectUtils::GameObjectsCache> cache)
    : m_Factory(std::move(factory)), m_Cache(std::move(cache)) {
    DebugUtils::Assert::IsTrue(m_Factory != nullptr);
    DebugUtils::Assert::IsTrue(m_Cache != nullptr);
}

std::string ItemsFactoryAdapter::CacheIdOf(const GoalsListKey& key) const {
    if (const Goal* goal = key.GoalOf()) {
        return m_Factory->GetCacheID(*goal);
    }
    // Reached when GoalOf gives null, which must mean a header: a key holding a null goal pointer
    // would make std::get throw.
    return m_Factory->GetCacheID(std::get<GoalGroup>(key.Value));
}

float ItemsFactoryAdapter::GetHeight(const GoalsListKey& key) {
    return key.GoalOf() != nullptr ? m_Factory->GetItemHeight() : m_Factory->GetHeaderHeight();
}

engine::GameObject* ItemsFactoryAdapter::Create(const GoalsListKey& key, float) {
    // The cache is asked first and the factory makes an object only when it has none. The width
    // argument is not used.
    engine::GameObject* object = m_Cache->Take(CacheIdOf(key));
    const Goal* goal = key.GoalOf();
    if (object == nullptr) {
        object =
            goal != nullptr ? m_Factory->Create(*goal) : m_Factory->Create(std::get<GoalGroup>(key.Value));
    }
    // Runs for cached objects as well as new ones, since a reused row may still carry the goal it
    // showed before. Headers receive no item.
    if (object != nullptr && goal != nullptr) {
        BaseItemsView::ItemsHelper::SetItem<Goal>(*object, std::get<std::shared_ptr<const Goal>>(key.Value));
    }
    return object;
}

bool ItemsFactoryAdapter::Release(engine::GameObject* item, const GoalsListKey& key) {
    // Files the object under the id derived from its key, the same derivation Create uses to look
    // it up again.
    m_Cache->Add(CacheIdOf(key), item);
    return true;
}

GoalsStatus GoalsStatusBehaviour::StatusOf(const Goal* goal) {
    if (goal == nullptr) {
        return GoalsStatus::Idle;
    }
    // Completion is tested before the reward, so a completed goal reads as Completed whatever
    // HasReward says. A missing goal counts as Idle.
    if (goal->IsCompleted()) {
        return GoalsStatus::Completed;
    }
    return goal->HasReward() ? GoalsStatus::HasReward : GoalsStatus::Idle;
}

void GoalsStatusBehaviour::UpdateView(bool) {
    const GoalsStatus status = StatusOf(GetGoal().get());
    const auto show = [](engine::GameObject* object, bool shown) {
        if (object != nullptr) {
            object->SetActive(shown);
        }
    };
    show(m_IdleState, status == GoalsStatus::Idle);
    show(m_HasRewardState, status == GoalsStatus::HasReward);
    show(m_CompletedState, status == GoalsStatus::Completed);
    // The panel stays visible for both Idle and HasReward. Each of the four objects may be left
    // unset.
    show(m_RewardPanel, status != GoalsStatus::Completed);
}

void GoalsCompleteBehaviour::Init(di::Optional<GoalsList> list,
                                  di::Optional<RewardSystem::RewardAnimationLauncher> launcher) {
    m_List = std::move(list);
    m_Launcher = std::move(launcher);
}

void GoalsCompleteBehaviour::AddCompletionHandler(std::function<void()> action) {
    // The subscription is bound to this object's lifetime, not the caller's, so whatever the
    // action captures has to stay valid that long.
    m_OnCompleted.AddListener(GetGameObject().GetLifetime(), std::move(action));
}

void GoalsCompleteBehaviour::Complete() {
    if (!m_List || !m_Goal) {
        return;
    }
    // A second tap, also during the flight, finds the goal completed and changes nothing.
    if (!m_Goal->HasReward()) {
        return;
    }
    // The row holds a const goal, so the one to complete is looked up by name in the list. If the
    // list does not know the name, nothing is completed and no listener is told.
    const auto goal = m_List->Find(m_Goal->Name());
    if (!goal) {
        return;
    }
    // Comes before the animation, so taking the reward does not depend on the flight being
    // possible or reaching its end.
    m_List->Complete(*goal);
    if (m_AnimationSource == nullptr || !m_Launcher) {
        m_OnCompleted.Invoke();
        return;
    }
    // The lambda captures nothing on purpose: its parameters are copied into the coroutine frame,
    // while captures would die with the temporary lambda at the first suspension. The wait applies
    // only if the launch succeeded; otherwise listeners are told at once.
    StartRoutine([](GoalsCompleteBehaviour* self, RewardSystem::RewardPtr reward) -> engine::Routine {
        if (self->m_Launcher->Launch(reward, self->m_AnimationSource)) {
            co_yield engine::WaitForSeconds{FlightWait};
        }
        self->m_OnCompleted.Invoke();
    }(this, goal->GetReward()));
}

void GoalsProgressFormatterBehaviour::UpdateView(bool) {
    const auto& goal = GetGoal();
    const Progress progress = goal ? goal->GetTask()->GetProgress() : Progress{};
    // A target of 1 has nothing to count, so 0 of 1 hides the object while 3 of 5 shows it.
    const bool shown = goal != nullptr && progress.TargetValue >= 2;
    GetGameObject().SetActive(shown);
    if (shown && m_Label != nullptr) {
        // The format is known only at run time, so fmt checks it here and throws on a malformed
        // one.
        m_Label->SetText(fmt::format(fmt::runtime(m_Format), progress.CurrentValue, progress.TargetValue));
    }
}

void GoalsRequirementsListBehaviour::UpdateView(bool) {
    const auto& goal = GetGoal();
    const auto* task = goal ? dynamic_cast<const EventTask*>(goal->GetTask().get()) : nullptr;
    std::vector<RequirementsView::RequirementPtr> requirements;
    // Only an event task that names an item is looked up; anything else leaves the list empty and
    // hides the object.
    if (task != nullptr && !task->ItemName().empty() && m_Library) {
        requirements = m_Library->GetRequirements(task->ItemName());
    }
    GetGameObject().SetActive(!requirements.empty());
    // Updates arrive repeatedly, so the rows are set only when the goal differs from the last one
    // shown. Passing through a goal without requirements leaves m_Shown alone, and returning to
    // the earlier goal reuses its rows.
    if (m_List != nullptr && !requirements.empty() && m_Shown != goal.get()) {
        m_List->Set({requirements.begin(), requirements.end()});
        m_Shown = goal.get();
    }
}

void GoalsOpenInfoDialogBehaviour::OpenDialog() {
    if (!m_Goal || !m_Dialogs) {
        return;
    }
    if (engine::GameObject* dialog = m_Dialogs->Open("GoalsInfo")) {
        // The goal can only be handed over once the dialog object exists; a null result from Open
        // ends the action.
        BaseItemsView::ItemsHelper::SetItem<Goal>(*dialog, m_Goal);
    }
}

void GoalsTaskFormatterBehaviour::UpdateView(bool) {
    if (m_Label != nullptr) {
        // A missing goal, formatter or printed text clears the label, so a reused row does not
        // keep the previous goal's words.
        m_Label->SetText(GetGoal() && m_Formatter ? m_Formatter->Print(*GetGoal()).value_or(std::string())
                                                  : std::string());
    }
}

void GoalsRewardFormatterBehaviour::UpdateView(bool) {
    if (m_Label != nullptr) {
        m_Label->SetText(GetGoal() && m_Formatter ? m_Formatter->Print(*GetGoal(), m_Style) : std::string());
    }
}

engine::RectTransform* GoalsLayerFactory::Create(const GameView::GameLocation& location) {
    if (const auto* goals = dynamic_cast<const GoalsGameLocation*>(&location)) {
        // Must precede the layer's creation, because the list takes the request when it is
        // enabled. A location without a goal leaves the settings untouched.
        m_Settings->FocusOn(goals->GetGoal());
    }
    engine::GameObject* layer =
        m_Factory->Create(GameView::GameLayerFactory::PathOf(GameView::GameLayer::Goals), nullptr);
    return layer != nullptr ? &layer->GetRectTransform() : nullptr;
}

void GoalsLayerNavigator::OpenLocation(engine::RectTransform& transform, GameView::GameLayerState state,
                                       const GameView::GameLocation& location) {
    const auto* goals = dynamic_cast<const GoalsGameLocation*>(&location);
    // A layer that was just created gets its focus through GoalsListSettings, so only other states
    // are handled here. A location of another type asks for no particular goal.
    if (state == GameView::GameLayerState::Created || goals == nullptr) {
        return;
    }
    if (auto* list = transform.GetGameObject().GetComponentInChildren<GoalsListBehaviour>(true)) {
        list->FocusOn(*goals->GetGoal());
    }
}

}  // namespace GoalsSystem
