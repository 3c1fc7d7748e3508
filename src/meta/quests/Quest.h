/*
 * Holds what a quest works with and its attached listeners, while bought, started and set grades
 * stay in the shared record, reached through Data(). Callers begin with ShowSelectPanel,
 * SetSelectedGrade or TryToSetGrade and learn the outcome from the notices. A listener id has a
 * value while its listener is attached, which lets teardown run at any stage.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "meta/activators/BaseActivatorsBlocker.h"
#include "meta/activators/IQuest.h"
#include "meta/quests/QuestInfo.h"
#include "util/time/cooldown/CooldownUpdater.h"

namespace Meta::RocketLogic {

// One rocket part or special step on the meta scene: buys a grade with stars, lets the part show
// it, cools it on server time and sets it. Busy, it blocks the scene's tap targets.
class Quest final : public BaseActivatorsBlocker, public IQuest {
public:
    // The key of the quest whose panel shows how long its grades cool.
    static constexpr const char* FuelTank = "FuelTank";
    static constexpr const char* NoServerTimeMessage = "Server time is not available!";
    static constexpr float RetryDelaySeconds = 2.0f;

    explicit Quest(QuestInfo info);
    ~Quest() override;
    // The attached listeners capture this, so a quest must stay where it was made.
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;

    const std::string& Key() const override { return m_Info.QuestKey; }
    // Refers into the live record and changes with it; copy the text to keep it.
    const std::string& SelectedGrade() const override { return Data().SelectedGrade; }
    IQuestVisualisator& Visualisator() const { return *m_Info.Visualisator; }
    bool HasAnyGrade() const override;
    bool IsCompleted() const { return Data().IsFinished(); }

    void ShowSelectPanel() override;
    void SetSelectedGrade();
    void TryToSetGrade(const std::string& gradeKey);

    // Raised when a cooldown ends, and again when a grade already set is chosen.
    ServerCooldown::Notice<Quest*>& OnFinishSetGrade() { return m_OnFinishSetGrade; }
    ServerCooldown::Notice<>& OnFirstBuy() { return m_OnFirstBuy; }
    ServerCooldown::Notice<>& OnServerTimeDisconnect() { return m_OnServerTimeDisconnect; }
    // Raised after each wait between tries, even if the clock is still unknown then.
    ServerCooldown::Notice<>& OnServerTimeConnect() { return m_OnServerTimeConnect; }

private:
    // The record without the quest is an error (std::invalid_argument).
    GradableItemData& Data() const;
    GradeData& GradeOf(const std::string& key);
    const GradeConfig& ConfigOf(const std::string& key) const;
    void AddPanelListeners();
    void RemovePanelListeners();
    void HidePanel();
    void CancelPanel();
    void Preview(const std::string& gradeKey);
    void Visualise(const std::string& gradeKey, bool showBuildAnimation);
    void TryToStartCooldown(const std::string& gradeKey);
    engine::Routine RetryRoutine(std::string gradeKey);
    void AttachCountdown();
    void DetachCountdown();
    void OnCooldownComplete();
    void FinishSetGrade();

    QuestInfo m_Info;
    // Made when a cooldown first starts with the clock known, then reused.
    std::optional<ServerCooldown::CooldownUpdater> m_Updater;
    mutable bool m_HasAnyGrade = false;

    std::optional<ServerCooldown::Notice<>::HandlerId> m_CancelListener;
    std::optional<ServerCooldown::Notice<std::string>::HandlerId> m_SelectListener;
    std::optional<ServerCooldown::Notice<std::string>::HandlerId> m_AgreeListener;
    std::optional<ServerCooldown::Notice<>::HandlerId> m_VisualisatorListener;
    std::optional<ServerCooldown::Notice<>::HandlerId> m_CompleteListener;
    std::optional<ServerCooldown::Notice<platform::TimeSpan, double>::HandlerId> m_TickListener;
    std::optional<ServerCooldown::Notice<>::HandlerId> m_DisconnectListener;
    engine::RoutineHandle m_Retry;
    // Shared with RetryRoutine, so that it can tell whether the quest still exists.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

    ServerCooldown::Notice<Quest*> m_OnFinishSetGrade;
    ServerCooldown::Notice<> m_OnFirstBuy;
    ServerCooldown::Notice<> m_OnServerTimeDisconnect;
    ServerCooldown::Notice<> m_OnServerTimeConnect;
};

}  // namespace Meta::RocketLogic
