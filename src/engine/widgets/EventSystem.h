#pragma once

#include <functional>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/Engine.h"
#include "engine/widgets/layout/LayoutRebuilder.h"
#include "engine/widgets/pointer/PointerEventData.h"
#include "engine/widgets/text/FallbackTextMeasurer.h"

namespace engine::widgets {

// Visits the active objects of the running scenes in drawing order: the active scene's roots,
// then the persistent ones, each depth-first, parents before children. Later objects are drawn
// over earlier ones.
void ForEachRoot(SceneManager& scenes, const std::function<void(GameObject&)>& visit);

// Turns the engine's pointer events into widget events through a raycast of the tree, and runs
// the layout pass once a frame (after updates and routines, before late updates). Registers with
// the engine on construction and leaves it on destruction.
class EventSystem {
public:
    // Pointers that move less than this (canvas units) from where they went down do not drag.
    static constexpr float DefaultDragThreshold = 10.0f;

    // measurer is used for layout; the fallback metric when null. Both must outlive this.
    explicit EventSystem(Engine& engine, ITextMeasurer* measurer = nullptr);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    void SetTextMeasurer(ITextMeasurer* measurer);
    ITextMeasurer& GetTextMeasurer() { return *m_Measurer; }
    float GetDragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float threshold) { m_DragThreshold = threshold; }

    // The top-most active raycast target containing the point, within every mask above it and
    // under no canvas group that stops raycasts; null for none.
    GameObject* Raycast(Vector2 point);
    // The layout pass, at once.
    void RebuildLayout();
    // What a pointer is over, as of its last event.
    GameObject* GetHovered(int pointerId = 0) const;

    void HandlePointer(const PointerEvent& e);

private:
    struct PointerState {
        Vector2 Position;
        Vector2 PressPosition;
        bool Down = false;
        bool Dragging = false;
        GameObject* Hovered = nullptr;
        GameObject* Press = nullptr;
        GameObject* ClickTarget = nullptr;
        GameObject* DragTarget = nullptr;
    };

    bool IsLive(GameObject* object) const;
    void UpdateHover(PointerState& state, GameObject* hit, const PointerEventData& data);

    Engine& m_Engine;
    FallbackTextMeasurer m_Fallback;
    ITextMeasurer* m_Measurer;
    LayoutRebuilder m_Layout;
    float m_DragThreshold = DefaultDragThreshold;
    int m_InputHandler = 0;
    int m_FrameTicker = 0;
    std::map<int, PointerState> m_Pointers;
    // The objects visited by the last raycast: a remembered object not among them is gone.
    std::unordered_set<const GameObject*> m_Live;
};

}  // namespace engine::widgets
