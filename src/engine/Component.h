#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {

class Engine;
class GameObject;
class RectTransform;

// A part of a GameObject. The engine calls its hooks in this order: Awake once, when its object is
// first active; OnEnable each time it becomes active and enabled; Start once, just before its first
// Update; Update and LateUpdate every frame while active and enabled; OnDisable when it stops being
// so; OnDestroy when its object is destroyed (only if it was ever awake). A hook that throws is
// logged and the frame goes on.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *m_GameObject; }
    RectTransform& GetRectTransform() const;
    Engine& GetEngine() const;

    template <class T>
    T* GetComponent() const;

    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Runs routine on this component: its first step runs before this returns, and it ends when it
    // finishes, is stopped, or the object is deactivated or destroyed. Refused with a log line (an
    // empty handle) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float deltaTime) {}
    virtual void LateUpdate(float deltaTime) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnApplicationPause(bool paused) {}

    bool m_Enabled = true;

private:
    friend class Engine;
    friend class GameObject;
    friend class Behaviour;
    friend class RoutineRunner;

    // Marks the component live or not, keeping the engine's count of live components that wait
    // for their Start.
    void SetLive(bool live);
    void MarkStarted();

    GameObject* m_GameObject = nullptr;
    std::size_t m_Slot = 0;            // index in the engine's list of every component
    std::size_t m_UpdateSlot = 0;      // index in its update list, while it overrides Update
    std::size_t m_LateUpdateSlot = 0;  // and in its late-update list, while it overrides LateUpdate
    bool m_Updates = true;             // its class overrides Update
    bool m_LateUpdates = true;         // its class overrides LateUpdate
    int m_RoutineCount = 0;
    bool m_Registered = false;
    bool m_Awakened = false;
    bool m_Live = false;  // OnEnable delivered and OnDisable not yet
    bool m_Started = false;
};

}  // namespace engine

// The template members of Component need the whole GameObject.
#include "engine/GameObject.h"
