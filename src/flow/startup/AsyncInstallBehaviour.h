#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/diagnostics/DiagnosticCenterController.h"
#include "di/Contexts.h"
#include "engine/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Slider.h"
#include "platform/Clocks.h"

namespace ProjectUtils {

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
    // The scene's bug-report center, bound first so that everything after can reach it.
    std::shared_ptr<Diagnostics::DiagnosticCenterController> m_DiagnosticCenterController;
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

}  // namespace ProjectUtils
