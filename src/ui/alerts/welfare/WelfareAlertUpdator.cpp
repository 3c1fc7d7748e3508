/*
 * Watches the welfare level and queues a warning dialog when it becomes worse than the last one
 * shown. Updates do nothing until a new session has begun and the game is active. Each update
 * compares the group's fresh level with m_CurrentLevel, which rises when a warning is queued and
 * returns to the quiet level only through ResetLevels.
 */
#include "ui/alerts/welfare/WelfareAlertUpdator.h"

#include <string>

#include "shell/tasks/DialogTask.h"
#include "ui/character/animation/AnimationTask.h"
#include "values/Assert.h"

namespace GameView {

WelfareAlertUpdator::WelfareAlertUpdator(
    std::shared_ptr<WelfareAlertGroup> alert, std::shared_ptr<IAlertLevel> level,
    std::shared_ptr<GameTasks::TasksQueue> queue, std::shared_ptr<DialogManager> dialogManager,
    std::shared_ptr<ProjectUtils::GameState> gameState,
    di::Optional<CharacterView::CharacterAnimationPlayer> characterPlayer)
    : m_Alert(std::move(alert)),
      m_Level(std::move(level)),
      m_Queue(std::move(queue)),
      m_DialogManager(std::move(dialogManager)),
      m_GameState(std::move(gameState)),
      m_CharacterPlayer(std::move(characterPlayer)) {
    DebugUtils::Assert::IsTrue(m_Alert != nullptr);
    DebugUtils::Assert::IsTrue(m_Level != nullptr);
    DebugUtils::Assert::IsTrue(m_Queue != nullptr);
    DebugUtils::Assert::IsTrue(m_DialogManager != nullptr);
    DebugUtils::Assert::IsTrue(m_GameState != nullptr);
}

void WelfareAlertUpdator::OnUpdate() {
    if (!m_SessionStarted || !m_GameState || m_GameState->Status != ProjectUtils::GameStatus::Active) {
        return;
    }
    m_Alert->Update();
    const std::uint32_t level = m_Alert->CurrentLevel();
    const std::uint32_t previous = m_CurrentLevel;
    // m_CurrentLevel stays at the worst level shown, so a recovery has to be remembered
    // separately. After a warning at 3, a drop to 2 sets the flag, and a return to 3 is due again
    // although 3 > 3 is false. A return from 1 to 2 stays silent.
    if (previous >= CriticalLevel && level < CriticalLevel) {
        m_10PercentCanBeShownAgain = true;
    }
    const bool due = level > previous || (level >= CriticalLevel && m_10PercentCanBeShownAgain);
    // A hard-mode life keeps every level quiet, the worst band included.
    if (!due || level <= m_Level->GetMaxSafeLevel(AlertType::Welfare)) {
        return;
    }
    // Leaving before the level is recorded keeps the warning due, so a later update can still
    // queue it.
    if (m_Queue->HasDialogWithName(DialogName)) {
        return;
    }
    m_10PercentCanBeShownAgain = false;
    // Must precede Show, which picks the animation from m_CurrentLevel.
    m_CurrentLevel = level;
    Show();
}

void WelfareAlertUpdator::Show() {
    m_Queue->AddTask(std::make_shared<GameTasks::DialogTask>(m_DialogManager, std::string(DialogName),
                                                             GameTasks::TasksPriority::Default));
    if (m_CharacterPlayer) {
        m_Queue->AddTask(std::make_shared<CharacterView::AnimationTask>(
            m_CharacterPlayer, std::string(CharacterView::AnimationTask::ForWelfareLevel(m_CurrentLevel))));
    }
}

void WelfareAlertUpdator::ResetLevels() {
    m_CurrentLevel = m_Level->GetMaxSafeLevel(AlertType::Welfare);
}

void WelfareAlertUpdator::OnResumeSession(ProjectUtils::SessionStatus status) {
    if (!ProjectUtils::IsNewSession(status)) {
        return;
    }
    ResetLevels();
    // Set before OnUpdate, which would otherwise return at once.
    m_SessionStarted = true;
    OnUpdate();
}

void WelfareAlertPerformerInstaller::InstallBindings(di::Container& container) {
    container.BindInterfacesAndSelfTo<WelfareAlertUpdator>().AsSingle();
}

}  // namespace GameView
