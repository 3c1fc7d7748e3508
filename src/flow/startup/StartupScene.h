#pragma once

#include <functional>

#include "di/Contexts.h"
#include "engine/SceneManager.h"
#include "flow/startup/AsyncInstallBehaviour.h"

namespace ProjectUtils {

// The start-up screen: the product name and the loading bar with its percentage.
struct StartupScene {
    static constexpr engine::Rgba BackgroundColour{0x2E, 0x5E, 0xAA, 0xFF};
    static constexpr engine::Rgba TextColour{0xFF, 0xFF, 0xFF, 0xFF};
    static constexpr engine::Rgba LabelColour{0x4A, 0x4A, 0x4A, 0xFF};

    // "Canvas/Panel/ProgressBar" carries the slider; "Canvas/Installer" the start-up sequence.
    static AsyncInstallBehaviour& Build(engine::Scene& scene, di::Contexts& contexts,
                                        std::function<void()> runSceneContext);
};

}  // namespace ProjectUtils
