#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace GameView::Testing {

// An engine with one root object ("Screen") for a widget's behaviours and animations to run on,
// ticked by frames or by seconds.
class WidgetStage {
public:
    WidgetStage() { engine::Log::SetConsoleEnabled(false); }
    ~WidgetStage() { engine::Log::SetConsoleEnabled(true); }
    WidgetStage(const WidgetStage&) = delete;
    WidgetStage& operator=(const WidgetStage&) = delete;

protected:
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            m_Engine.Tick(dt);
        }
    }
    void Seconds(float seconds, float dt = 0.01f) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }

    engine::Engine m_Engine;
    engine::GameObject* m_Root = m_Engine.GetScenes().GetActiveScene().CreateObject("Screen");
};

}  // namespace GameView::Testing
