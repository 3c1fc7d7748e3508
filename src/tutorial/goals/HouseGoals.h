#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "collections/houses/SimpleCollection.h"
#include "collections/houses/SimpleItem.h"
#include "minigames/hub/State.h"
#include "shell/scene/layers/GameLayer.h"
#include "tutorial/goals/GoalTasks.h"
#include "tutorial/goals/Goals.h"
#include "tutorial/goals/GoalsTexts.h"
#include "values/Assert.h"

namespace GoalsSystem {

// A goal of the house collection seen as a house: owned once the house of its name is bought,
// whether or not the goal's reward was taken.
class HouseItem {
public:
    HouseItem(std::shared_ptr<const GameCollection::SimpleCollection> collection,
              std::shared_ptr<const Goal> goal);

    const std::string& Name() const { return m_Goal->Name(); }
    GameCollection::SimpleItemState GetState() const;
    Progress GetProgress() const { return m_Goal->GetTask()->GetProgress(); }
    const std::shared_ptr<const Goal>& GetTargetGoal() const { return m_Goal; }

private:
    std::shared_ptr<const GameCollection::SimpleCollection> m_Collection;
    std::shared_ptr<const Goal> m_Goal;
};

// The house collection's goals, in the goals list's order.
class HouseItemsCollection {
public:
    HouseItemsCollection(std::shared_ptr<const GameCollection::SimpleCollection> collection,
                         const GoalsList& goals);

    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }
    std::size_t size() const { return m_Items.size(); }
    const std::vector<HouseItem>& Items() const { return m_Items; }

private:
    std::shared_ptr<const GameCollection::SimpleCollection> m_Collection;
    std::vector<HouseItem> m_Items;
};

class HouseItemTaskFormatter {
public:
    explicit HouseItemTaskFormatter(std::shared_ptr<const GoalsTaskFormatter> formatter);
    std::optional<std::string> Print(const HouseItem& item) const {
        return m_Formatter->Print(*item.GetTargetGoal());
    }

private:
    std::shared_ptr<const GoalsTaskFormatter> m_Formatter;
};

// Takes the player to where a goal's task moves on; false when it does not know the task.
class ITaskTransfer {
public:
    virtual ~ITaskTransfer() = default;
    virtual bool Go(const ITask& task) = 0;
};

class ITaskTransferLocker {
public:
    virtual ~ITaskTransferLocker() = default;
    virtual bool IsLocked(const ITask& task) const = 0;
};

using LayerOpener = std::function<void(GameView::GameLayer)>;

// Opens one layer for every task of one kind.
template <class TTask>
class GameLayerTaskTransfer final : public ITaskTransfer {
public:
    GameLayerTaskTransfer(LayerOpener open, GameView::GameLayer layer)
        : m_Open(std::move(open)), m_Layer(layer) {
        DebugUtils::Assert::IsTrue(static_cast<bool>(m_Open));
    }
    bool Go(const ITask& task) override {
        if (dynamic_cast<const TTask*>(&task) == nullptr) {
            return false;
        }
        m_Open(m_Layer);
        return true;
    }

private:
    LayerOpener m_Open;
    GameView::GameLayer m_Layer;
};

// Opens the layer where an event task's event happens.
class GameLayerEventTaskTransfer final : public ITaskTransfer {
public:
    // A repeated event keeps its last layer.
    GameLayerEventTaskTransfer(
        LayerOpener open, const std::vector<std::pair<std::string, GameView::GameLayer>>& layersPerEvent);
    bool Go(const ITask& task) override;

private:
    LayerOpener m_Open;
    std::map<std::string, GameView::GameLayer, std::less<>> m_LayersPerEvent;
};

// An event task of a mini-game the player has not unlocked yet.
class MiniGameTransferLocker final : public ITaskTransferLocker {
public:
    MiniGameTransferLocker(std::shared_ptr<const MiniGames::State> state,
                           const std::vector<std::pair<std::string, std::string>>& miniGamePerEvent);
    bool IsLocked(const ITask& task) const override;

private:
    std::shared_ptr<const MiniGames::State> m_State;
    std::map<std::string, std::string, std::less<>> m_MiniGamePerEvent;
};

// Opens the rocket's scene for every task of one kind.
template <class TTask>
class MetaTaskTransfer final : public ITaskTransfer {
public:
    explicit MetaTaskTransfer(std::function<void()> openMeta) : m_OpenMeta(std::move(openMeta)) {
        DebugUtils::Assert::IsTrue(static_cast<bool>(m_OpenMeta));
    }
    bool Go(const ITask& task) override {
        if (dynamic_cast<const TTask*>(&task) == nullptr) {
            return false;
        }
        m_OpenMeta();
        return true;
    }

private:
    std::function<void()> m_OpenMeta;
};

// A task of one kind while the rocket's scene is closed.
template <class TTask>
class MetaTaskTransferLocker final : public ITaskTransferLocker {
public:
    explicit MetaTaskTransferLocker(std::function<bool()> isMetaAvailable)
        : m_IsMetaAvailable(std::move(isMetaAvailable)) {
        DebugUtils::Assert::IsTrue(static_cast<bool>(m_IsMetaAvailable));
    }
    bool IsLocked(const ITask& task) const override {
        return dynamic_cast<const TTask*>(&task) != nullptr && !m_IsMetaAvailable();
    }

private:
    std::function<bool()> m_IsMetaAvailable;
};

// The house goals' way to their tasks: the first transfer that knows the task takes it. The lockers
// are kept for the screens, which do not ask them: a house goal's button is never locked.
class HouseCollectionTaskTransfer {
public:
    HouseCollectionTaskTransfer(std::vector<std::shared_ptr<ITaskTransfer>> transfers,
                                std::vector<std::shared_ptr<ITaskTransferLocker>> lockers);

    // False when no transfer knew the task.
    bool Go(const HouseItem& item) const;
    bool IsLocked(const HouseItem&) const { return false; }
    const std::vector<std::shared_ptr<ITaskTransferLocker>>& Lockers() const { return m_Lockers; }

private:
    std::vector<std::shared_ptr<ITaskTransfer>> m_Transfers;
    std::vector<std::shared_ptr<ITaskTransferLocker>> m_Lockers;
};

// Where the house goals' events happen: the layer of each, and the mini-game it needs.
struct HouseGoalsTables {
    static std::vector<std::pair<std::string, GameView::GameLayer>> EventToGameLayer();
    static std::vector<std::pair<std::string, std::string>> EventToMiniGame();
};

}  // namespace GoalsSystem
