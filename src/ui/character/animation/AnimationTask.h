#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "shell/tasks/ITask.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksPriority.h"
#include "shell/tasks/TasksQueue.h"
#include "ui/character/animation/CharacterAnimationPlayer.h"

namespace CharacterView {

// A queue task that makes the character play one animation at the next "Main" location.
class AnimationTask final : public GameTasks::ITask {
public:
    static constexpr std::string_view Location = GameTasks::TasksLocation::Main;

    // Both are needed: a player and a name.
    AnimationTask(std::shared_ptr<CharacterAnimationPlayer> player, std::string animationName);

    int Priority() const override { return GameTasks::TasksPriority::Default; }
    bool IsReady(std::string_view location) override { return location == Location; }
    void Start(std::string_view location) override;
    bool IsCompleted() override { return true; }
    bool DoNotRemove() const override { return false; }
    const std::string& AnimationName() const { return m_AnimationName; }

    // The animation the welfare warning asks for at its level.
    static std::string_view ForWelfareLevel(std::uint32_t level);

private:
    std::shared_ptr<CharacterAnimationPlayer> m_Player;
    std::string m_AnimationName;
};

}  // namespace CharacterView
