#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "di/Container.h"
#include "di/Contexts.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "platform/Clocks.h"

namespace ProjectUtils {

// The percentage beside the start-up bar, and a smooth fill towards a target.
class LoadingBar final : public engine::Behaviour {
public:
    static constexpr float MaxValue = 100.0f;

    engine::widgets::Slider* _slider = nullptr;
    engine::widgets::Text* _label = nullptr;
    float _maxProgressBarSpeed = 100.0f;

    float GetTargetValue() const { return _targetValue; }
    // Clamped to 0..100; above the bar a smooth fill starts, below it the bar jumps.
    void SetTargetValue(float value);
    bool IsCompleted() const { return m_IsCompleted; }
    bool IsFull() const;
    bool IsCurrentValueEqualToTarget() const;

    // "{0}%" of the truncated value.
    static std::string FormatPercent(float value);

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    void OnValueChanged(float value);

    float _targetValue = 0.0f;
    bool m_IsCompleted = true;
    engine::Subscription m_SliderChanged;
};

// Builds the whole game while the start-up screen shows a filling bar, then opens the first
// scene. Heavy steps run in slices of at most MillisecondsPerStep per frame.
class AsyncInstallBehaviour final : public engine::Behaviour {
public:
    static constexpr double MillisecondsPerStep = 1000.0 / 30.0;
    static constexpr std::string_view MessageHeader = "[AsyncInstallBehaviour]";

    // Bound once so that the container's first-binding cost falls into a frame of its own.
    class Stub {};

    // Set by the scene.
    engine::widgets::Slider* m_ProgressBar = nullptr;
    di::Contexts* m_Contexts = nullptr;
    // Creates the start-up scene's own context and injects its objects.
    std::function<void()> m_SceneContext;

    // Receives the bar's value after each step (tests and diagnostics).
    std::shared_ptr<std::vector<float>> m_StepValues;

    static std::string StartLine(std::string_view name, float progress);
    static std::string EndLine(std::string_view name, float progress);

protected:
    void Start() override;

private:
    engine::Routine Run();
    engine::Routine Run(std::string_view nameProcess, engine::Routine steps, float progress);
    void SetBar(float value);
    void EndStep();
    double NowMilliseconds() const;

    std::shared_ptr<const platform::IRealClock> m_Clock;
};

// Runs when the project context is created: loads the save if it is not loaded yet, puts the
// ticker, session-task and pause components on the persistent "Controllers" object, creates the
// hidden objects-cache root, refreshes the screens and starts the services.
class ProjectInstallBehaviour {
public:
    static constexpr std::string_view CacheObjectName = "GameObjectsCache";

    explicit ProjectInstallBehaviour(di::Container& container) : m_Container(container) {}

    void Init();

private:
    di::Container& m_Container;
};

}  // namespace ProjectUtils
