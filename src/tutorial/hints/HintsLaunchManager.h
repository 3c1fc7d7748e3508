#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tutorial {

// One hint that may launch once it has been ready long enough.
class IHintLaunchInfo {
public:
    virtual ~IHintLaunchInfo() = default;
    // The sequence to launch.
    virtual std::string GetHintName() const = 0;
    // Seconds of uninterrupted readiness before the launch, after so many launches in a row that
    // were not fully performed.
    virtual float GetCooldown(std::uint32_t attemptsCount) const = 0;
    virtual bool IsReady() const = 0;
    virtual void OnFinish(bool fullyFinished) = 0;
};

// Starts the hint sequences on the screen's hints controller.
class IHintsSequenceLauncher {
public:
    virtual ~IHintsSequenceLauncher() = default;
    virtual bool IsRunning() const = 0;
    // A controller is attached, no hard mode, no hint, tutorial stage or dialog on screen.
    virtual bool IsHintsAvailable() const = 0;
    // The handler hears whether the sequence was fully performed; an unknown name starts nothing
    // and the handler is never called.
    virtual void StartSequence(const std::string& name, std::function<void(bool)> completionHandler) = 0;
};

// Picks the hint to launch, once a second: the first entry in binding order whose readiness has
// lasted its cooldown. A tap on the tick's frame, or hints being unavailable, starts every wait over;
// while a hint runs every wait stands still.
class HintsLaunchManager {
public:
    HintsLaunchManager(std::shared_ptr<IHintsSequenceLauncher> launcher,
                       std::vector<std::shared_ptr<IHintLaunchInfo>> launchInfo,
                       std::function<bool()> wasPointerReleasedThisFrame);

    void Reset();
    void Update(float deltaTime);

private:
    struct Node {
        std::shared_ptr<IHintLaunchInfo> LaunchInfo;
        float ReadyDuration = 0.0f;
        std::uint32_t AttemptsCount = 0;

        bool Update(float deltaTime);
        void Reset();
        void OnFinish(bool fullyFinished);
    };

    std::shared_ptr<IHintsSequenceLauncher> m_Launcher;
    // Shared with the completion handlers, which may outlive a tick.
    std::vector<std::shared_ptr<Node>> m_Nodes;
    std::function<bool()> m_WasPointerReleasedThisFrame;
};

}  // namespace Tutorial
