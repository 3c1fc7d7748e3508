#pragma once

namespace MetaGame {

// How far the rocket quests are. Implemented by the rocket meta game; without it the game-over
// scene shows no rocket progress.
class IQuestsProgressInfo {
public:
    virtual ~IQuestsProgressInfo() = default;
    // 0..1.
    virtual double GetCompletionProgress01() const = 0;
    virtual bool IsCompleted() const = 0;
};

}  // namespace MetaGame
