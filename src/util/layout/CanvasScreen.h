#pragma once

#include <memory>

#include "di/Deps.h"
#include "engine/Engine.h"
#include "engine/Vector2.h"
#include "util/layout/IScreen.h"

namespace GraphicUtils {

// The screen the layouts see: the engine's canvas, which the desktop host draws scaled to its
// window, so one canvas unit stands for one pixel of the screen the game is laid out for.
class CanvasScreen final : public IScreen {
public:
    using Inject = di::Deps<engine::Engine>;
    explicit CanvasScreen(std::shared_ptr<const engine::Engine> engine) : m_Engine(std::move(engine)) {}
    engine::Vector2 GetScreenSizeInPixels() const override { return m_Engine->GetCanvasSize(); }

private:
    std::shared_ptr<const engine::Engine> m_Engine;
};

}  // namespace GraphicUtils
