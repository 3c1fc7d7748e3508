#include "engine/widgets/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/widgets/Raycast.h"
#include "engine/widgets/pointer/ExecutePointerEvents.h"
#include "engine/widgets/pointer/IDragHandler.h"
#include "engine/widgets/pointer/IPointerClickHandler.h"
#include "engine/widgets/pointer/IPointerDownHandler.h"
#include "engine/widgets/pointer/IPointerEnterHandler.h"
#include "engine/widgets/pointer/IPointerExitHandler.h"
#include "engine/widgets/pointer/IPointerUpHandler.h"
#include "engine/widgets/pointer/IScrollHandler.h"

namespace engine::widgets {

namespace {

// The first object from start upwards with an active handler of kind T.
template <class T>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* object = start; object != nullptr; object = object->GetParent()) {
        for (T* handler : object->GetComponents<T>()) {
            auto* component = dynamic_cast<Component*>(handler);
            if (component != nullptr && component->IsActiveAndEnabled()) {
                return object;
            }
        }
    }
    return nullptr;
}

template <class T, class F>
void Send(GameObject* object, F&& call) {
    ExecutePointerEvent<T>(object, std::forward<F>(call));
}

std::vector<GameObject*> Chain(GameObject* object) {
    std::vector<GameObject*> chain;
    for (; object != nullptr; object = object->GetParent()) {
        chain.push_back(object);
    }
    return chain;
}

}  // namespace

void ForEachRoot(SceneManager& scenes, const std::function<void(GameObject&)>& visit) {
    for (Scene* scene : {&scenes.GetActiveScene(), &scenes.GetPersistentScene()}) {
        for (std::size_t i = 0; i < scene->GetRootCount(); ++i) {
            visit(*scene->GetRoot(i));
        }
    }
}

EventSystem::EventSystem(Engine& engine, ITextMeasurer* measurer)
    : m_Engine(engine), m_Measurer(measurer != nullptr ? measurer : &m_Fallback), m_Layout(*m_Measurer) {
    m_InputHandler = m_Engine.AddInputHandler([this](const PointerEvent& e) { HandlePointer(e); });
    m_FrameTicker = m_Engine.AddFrameTicker([this](const Time&) { RebuildLayout(); });
}

EventSystem::~EventSystem() {
    m_Engine.RemoveInputHandler(m_InputHandler);
    m_Engine.RemoveFrameTicker(m_FrameTicker);
}

void EventSystem::SetTextMeasurer(ITextMeasurer* measurer) {
    m_Measurer = measurer != nullptr ? measurer : &m_Fallback;
    m_Layout.~LayoutRebuilder();
    new (&m_Layout) LayoutRebuilder(*m_Measurer);
}

void EventSystem::RebuildLayout() {
    ForEachRoot(m_Engine.GetScenes(), [this](GameObject& root) {
        if (root.IsActiveSelf()) {
            m_Layout.Rebuild(root);
        }
    });
}

GameObject* EventSystem::Raycast(Vector2 point) {
    m_Live.clear();
    std::vector<GameObject*> hits = RaycastInDrawingOrder(m_Engine.GetScenes(), point, &m_Live);
    return hits.empty() ? nullptr : hits.back();
}

bool EventSystem::IsLive(GameObject* object) const {
    return object != nullptr && m_Live.contains(object);
}

GameObject* EventSystem::GetHovered(int pointerId) const {
    auto it = m_Pointers.find(pointerId);
    return it == m_Pointers.end() || !IsLive(it->second.Hovered) ? nullptr : it->second.Hovered;
}

void EventSystem::UpdateHover(PointerState& state, GameObject* hit, const PointerEventData& data) {
    if (hit == state.Hovered) {
        return;
    }
    std::vector<GameObject*> before =
        IsLive(state.Hovered) ? Chain(state.Hovered) : std::vector<GameObject*>{};
    std::vector<GameObject*> after = Chain(hit);
    for (GameObject* object : before) {
        if (std::find(after.begin(), after.end(), object) == after.end()) {
            Send<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    for (auto it = after.rbegin(); it != after.rend(); ++it) {
        if (std::find(before.begin(), before.end(), *it) == before.end()) {
            Send<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
    state.Hovered = hit;
}

void EventSystem::HandlePointer(const PointerEvent& e) {
    Vector2 position{e.X, e.Y};
    if (e.Type == PointerEvent::Kind::Scroll) {
        // The wheel leaves presses, drags and hovers as they are.
        PointerEventData data;
        data.PointerId = e.PointerId;
        data.Position = position;
        data.ScrollDelta = {0.0f, e.ScrollY};
        data.Hit = Raycast(position);
        Send<IScrollHandler>(FindHandler<IScrollHandler>(data.Hit),
                             [&](IScrollHandler& h) { h.OnScroll(data); });
        return;
    }
    PointerState& state = m_Pointers[e.PointerId];
    GameObject* hit = Raycast(position);
    // Remembered objects that are gone (destroyed or inactive) get no more events.
    for (GameObject** remembered : {&state.Hovered, &state.Press, &state.ClickTarget, &state.DragTarget}) {
        if (!IsLive(*remembered)) {
            *remembered = nullptr;
        }
    }
    PointerEventData data;
    data.PointerId = e.PointerId;
    data.Position = position;
    data.PressPosition = state.PressPosition;
    data.Delta = position - state.Position;
    data.Dragging = state.Dragging;
    data.Hit = hit;
    state.Position = position;

    UpdateHover(state, hit, data);

    switch (e.Type) {
        case PointerEvent::Kind::Down: {
            state.Down = true;
            state.Dragging = false;
            state.PressPosition = position;
            data.PressPosition = position;
            data.Delta = {};
            state.Press = FindHandler<IPointerDownHandler>(hit);
            state.ClickTarget = FindHandler<IPointerClickHandler>(hit);
            state.DragTarget = FindHandler<IDragHandler>(hit);
            Send<IPointerDownHandler>(state.Press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
            break;
        }
        case PointerEvent::Kind::Move: {
            if (!state.Down) {
                break;
            }
            if (!state.Dragging && state.DragTarget != nullptr) {
                Vector2 moved = position - state.PressPosition;
                if (std::hypot(moved.X, moved.Y) >= m_DragThreshold) {
                    state.Dragging = true;
                    data.Dragging = true;
                    Send<IDragHandler>(state.DragTarget, [&](IDragHandler& h) { h.OnBeginDrag(data); });
                    // A drag taken over by another object ends the press: no click.
                    if (state.Press != nullptr && state.Press != state.DragTarget) {
                        Send<IPointerUpHandler>(state.Press,
                                                [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                        state.Press = nullptr;
                    }
                    if (state.ClickTarget != state.DragTarget) {
                        state.ClickTarget = nullptr;
                    }
                }
            }
            if (state.Dragging && IsLive(state.DragTarget)) {
                Send<IDragHandler>(state.DragTarget, [&](IDragHandler& h) { h.OnDrag(data); });
            }
            break;
        }
        case PointerEvent::Kind::Up: {
            if (!state.Down) {
                break;
            }
            Send<IPointerUpHandler>(state.Press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            if (state.ClickTarget != nullptr && FindHandler<IPointerClickHandler>(hit) == state.ClickTarget) {
                Send<IPointerClickHandler>(state.ClickTarget,
                                           [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
            }
            if (state.Dragging && IsLive(state.DragTarget)) {
                Send<IDragHandler>(state.DragTarget, [&](IDragHandler& h) { h.OnEndDrag(data); });
            }
            state.Down = false;
            state.Dragging = false;
            state.Press = state.ClickTarget = state.DragTarget = nullptr;
            break;
        }
        case PointerEvent::Kind::Scroll:
            break;
    }
}

}  // namespace engine::widgets
