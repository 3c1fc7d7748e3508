#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "di/Optional.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/game/GameState.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionHandler.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/TasksQueue.h"
#include "ui/alertlevels/IAlertLevel.h"
#include "ui/alerts/welfare/WelfareAlertGroup.h"
#include "ui/character/animation/CharacterAnimationPlayer.h"

namespace GameView {

class WelfareAlertPerformerInstaller final : public di::IInstaller {
public:
    // Queues the "WelfareAlert" dialog, and the character's matching animation after it, on the
    // screen refresh that finds health or happiness in a worse band than last shown. Nothing of it
    // is saved: a new session and a new life start over from the quiet level.
    class WelfareAlertUpdator final : public ProjectUtils::IUpdateDispatcher::IObserver,
                                      public SaveSystem::IPostSaveHandler,
                                      public ProjectUtils::ISessionHandler {
    public:
        static constexpr std::string_view DialogName = "WelfareAlert";
        // From the worst band upwards, a warning that came back may show again.
        static constexpr std::uint32_t CriticalLevel = 3;

        using Inject =
            di::Deps<WelfareAlertGroup, IAlertLevel, GameTasks::TasksQueue, DialogManager,
                     ProjectUtils::GameState, di::Optional<CharacterView::CharacterAnimationPlayer>>;
        using Interfaces = di::Types<ProjectUtils::IUpdateDispatcher::IObserver, SaveSystem::IPostSaveHandler,
                                     ProjectUtils::ISessionHandler>;

        WelfareAlertUpdator(std::shared_ptr<WelfareAlertGroup> alert, std::shared_ptr<IAlertLevel> level,
                            std::shared_ptr<GameTasks::TasksQueue> queue,
                            std::shared_ptr<DialogManager> dialogManager,
                            std::shared_ptr<ProjectUtils::GameState> gameState,
                            di::Optional<CharacterView::CharacterAnimationPlayer> characterPlayer);

        // Health and happiness do not move with a job's or a course's months.
        bool Follows(ProjectUtils::UpdateScope scope) const override {
            return scope == ProjectUtils::UpdateScope::Anything;
        }
        void OnUpdate() override;

        void OnLoaded() override {}
        void OnRestarted() override { ResetLevels(); }

        void OnResumeSession(ProjectUtils::SessionStatus status) override;
        void OnPauseSession() override {}

        std::uint32_t CurrentLevel() const { return m_CurrentLevel; }
        bool IsSessionStarted() const { return m_SessionStarted; }

    private:
        void ResetLevels();
        void Show();

        std::shared_ptr<WelfareAlertGroup> m_Alert;
        std::shared_ptr<IAlertLevel> m_Level;
        std::shared_ptr<GameTasks::TasksQueue> m_Queue;
        std::shared_ptr<DialogManager> m_DialogManager;
        std::shared_ptr<ProjectUtils::GameState> m_GameState;
        std::shared_ptr<CharacterView::CharacterAnimationPlayer> m_CharacterPlayer;
        std::uint32_t m_CurrentLevel = 0;
        bool m_SessionStarted = false;
        bool m_10PercentCanBeShownAgain = false;
    };

    void InstallBindings(di::Container& container) override;
};

using WelfareAlertUpdator = WelfareAlertPerformerInstaller::WelfareAlertUpdator;

}  // namespace GameView
