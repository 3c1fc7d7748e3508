#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/quit/IAppsFlyerReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/model/IReward.h"
#include "store/activation/IActivationHandler.h"
#include "store/catalogue/Item.h"

// A path of purchases, kept beside the ladder and installed by nothing: every store grant is a step,
// and check points along the path hold rewards the player claims with a tap. It shares the ladder's
// save key, so the two must never run side by side.
namespace PurchaseRewardSystem {

class RewardManager {
public:
    struct CheckPoint {
        int TargetStepsCount = 0;
        RewardSystem::RewardPtr Reward;
    };

    // Each pair is (steps from the previous check point, its reward): the targets add up.
    explicit RewardManager(const std::vector<std::pair<int, RewardSystem::RewardPtr>>& checkPoints);

    int CheckPointsCount() const { return static_cast<int>(m_CheckPoints.size()); }
    int PassedStepsCount() const { return m_PassedStepsCount; }
    const RewardSystem::RewardPtr& GetReward(int index) const { return At(index).Reward; }
    int GetTargetStepsCount(int index) const { return At(index).TargetStepsCount; }
    // The last check point's target; 0 without any.
    int TotalStepsCount() const { return m_CheckPoints.empty() ? 0 : m_CheckPoints.back().TargetStepsCount; }
    bool HasReward(int index) const { return !m_CompletedCheckPoints.contains(index); }
    bool CouldCompleteCheckPoint(int index) const {
        return index >= 0 && index < CheckPointsCount() && HasReward(index) &&
               m_PassedStepsCount >= GetTargetStepsCount(index);
    }
    // One step, up to the last check point.
    bool CompleteNextStep();
    void CompleteCheckPoint(int index) { m_CompletedCheckPoints.insert(index); }
    std::vector<int> GetAllCompletedCheckPoints() const {
        return {m_CompletedCheckPoints.begin(), m_CompletedCheckPoints.end()};
    }
    void Reset(int passedStepsCount, const std::vector<int>& completedCheckPoints);

private:
    const CheckPoint& At(int index) const { return m_CheckPoints.at(static_cast<std::size_t>(index)); }

    std::vector<CheckPoint> m_CheckPoints;
    std::set<int> m_CompletedCheckPoints;
    int m_PassedStepsCount = 0;
};

class IRewardHandler {
public:
    virtual ~IRewardHandler() = default;
    virtual void OnCompleteNextStep(int step) = 0;
    virtual void OnCompleteCheckPoint(int checkPointIndex) = 0;
};

class RewardDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IRewardHandler>>>;
    explicit RewardDispatcher(std::vector<std::shared_ptr<IRewardHandler>> handlers)
        : m_Handlers(std::move(handlers)) {}
    void OnCompleteNextStep(int step) {
        for (const auto& handler : m_Handlers) {
            handler->OnCompleteNextStep(step);
        }
    }
    void OnCompleteCheckPoint(int index) {
        for (const auto& handler : m_Handlers) {
            handler->OnCompleteCheckPoint(index);
        }
    }

private:
    std::vector<std::shared_ptr<IRewardHandler>> m_Handlers;
};

// Every grant, whatever the item, is one step.
class ActivationHandler final : public StoreItemsActivation::IActivationHandler {
public:
    using Inject = di::Deps<RewardManager, RewardDispatcher>;
    ActivationHandler(std::shared_ptr<RewardManager> manager, std::shared_ptr<RewardDispatcher> dispatcher)
        : m_Manager(std::move(manager)), m_Dispatcher(std::move(dispatcher)) {}
    void OnActivated(const StoreItems::Item&) override {
        if (m_Manager->CompleteNextStep()) {
            m_Dispatcher->OnCompleteNextStep(m_Manager->PassedStepsCount());
        }
    }

private:
    std::shared_ptr<RewardManager> m_Manager;
    std::shared_ptr<RewardDispatcher> m_Dispatcher;
};

// Shows a claimed reward; true when a dialog took over the screen.
class IRewardDialogPerformer {
public:
    virtual ~IRewardDialogPerformer() = default;
    virtual bool Show(const RewardSystem::RewardPtr& reward) = 0;
};

// The player's tap on a reached check point's gift.
class ConsumeRewardUserAction {
public:
    using Inject = di::Deps<RewardManager, RewardSystem::RewardConsumer, RewardDispatcher,
                            di::Optional<IRewardDialogPerformer>, ProjectUtils::UpdateDispatcher>;
    ConsumeRewardUserAction(std::shared_ptr<RewardManager> manager,
                            std::shared_ptr<RewardSystem::RewardConsumer> consumer,
                            std::shared_ptr<RewardDispatcher> dispatcher,
                            di::Optional<IRewardDialogPerformer> dialogs,
                            std::shared_ptr<ProjectUtils::UpdateDispatcher> updates)
        : m_Manager(std::move(manager)),
          m_Consumer(std::move(consumer)),
          m_Dispatcher(std::move(dispatcher)),
          m_Dialogs(std::move(dialogs)),
          m_Updates(std::move(updates)) {}

    void CompleteCheckPoint(int index);

private:
    std::shared_ptr<RewardManager> m_Manager;
    std::shared_ptr<RewardSystem::RewardConsumer> m_Consumer;
    std::shared_ptr<RewardDispatcher> m_Dispatcher;
    di::Optional<IRewardDialogPerformer> m_Dialogs;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Updates;
};

// "purchase_reward" with the step reached, for the attribution.
class StatisticsReporter final : public IRewardHandler {
public:
    static constexpr std::string_view EventName = "purchase_reward";
    using Inject = di::Deps<di::Optional<Statistics::IAppsFlyerReporter>>;
    explicit StatisticsReporter(di::Optional<Statistics::IAppsFlyerReporter> reporter)
        : m_Reporter(std::move(reporter)) {}
    void OnCompleteNextStep(int step) override;
    void OnCompleteCheckPoint(int) override {}

private:
    di::Optional<Statistics::IAppsFlyerReporter> m_Reporter;
};

struct State {
    int PassedStepsCount = 0;
    std::vector<int> CompletedCheckPoints;
};
SAVE_RECORD(State, PassedStepsCount, CompletedCheckPoints)

class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "RewardForPurchases";
    using Inject = di::Deps<RewardManager>;
    explicit SaveHandler(std::shared_ptr<RewardManager> manager) : m_Manager(std::move(manager)) {}
    State GetState() const {
        return {m_Manager->PassedStepsCount(), m_Manager->GetAllCompletedCheckPoints()};
    }
    void SetState(const std::optional<State>& state) {
        const State loaded = state.value_or(State{});
        m_Manager->Reset(loaded.PassedStepsCount, loaded.CompletedCheckPoints);
    }
    void Restart(const SaveSystem::RestartSettings&) override { m_Manager->Reset(0, {}); }

private:
    std::shared_ptr<RewardManager> m_Manager;
};

// Where a step stands on the path.
class Path {
public:
    static constexpr int NotFound = -1;
    explicit Path(std::shared_ptr<const RewardManager> manager) : m_Manager(std::move(manager)) {}

    int TotalSteps() const { return m_Manager->TotalStepsCount(); }
    int IndexOfNextCheckPoint(int stepIndex) const;
    int IndexOfNextCheckPointStep(int stepIndex) const;
    bool IsCheckPoint(int stepIndex) const {
        return stepIndex >= 0 && stepIndex == IndexOfNextCheckPointStep(stepIndex);
    }
    bool NextCheckPointHasReward(int stepIndex) const {
        const int next = IndexOfNextCheckPoint(stepIndex);
        return next != NotFound && m_Manager->HasReward(next);
    }

    enum class CellState { Idle = 0, Info = 1, Completed = 2, Gift = 3 };
    // The state a path cell shows for a step; in Info, stepsLeft gets the steps to the next check
    // point's last one.
    CellState GetCellState(int stepIndex, int* stepsLeft = nullptr) const;

private:
    std::shared_ptr<const RewardManager> m_Manager;
};

}  // namespace PurchaseRewardSystem
