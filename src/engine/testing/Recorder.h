/*
 * Writes lifecycle hooks to a shared journal and then runs the action a test attached to them, so
 * a hook's own line comes before anything its action causes. The parent-changed and pause hooks
 * are written down without an action.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/testing/Journal.h"

namespace engine::testing {

// A component that writes every hook to a journal and can run a test's action inside any hook.
class Recorder : public Behaviour {
public:
    using Action = std::function<void(Recorder&)>;

    // The journal is held by reference and has to outlive the recorder.
    Recorder(Journal& journal, std::string name) : m_Journal(journal), m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }

    Action OnAwakeDo, OnEnableDo, OnStartDo, OnUpdateDo, OnLateUpdateDo, OnDisableDo, OnDestroyDo;
    // When false, Update leaves no journal line but still stores its delta time and runs its
    // action.
    bool RecordUpdates = true;
    // Stays at -1 until the first Update.
    float LastDeltaTime = -1.0f;

protected:
    void Awake() override { Hook("Awake", OnAwakeDo); }
    void OnEnable() override { Hook("OnEnable", OnEnableDo); }
    void Start() override { Hook("Start", OnStartDo); }
    void Update(float dt) override {
        LastDeltaTime = dt;
        if (RecordUpdates) {
            Hook("Update", OnUpdateDo);
        } else if (OnUpdateDo) {
            // Copied as in Hook: an action that assigns OnUpdateDo would otherwise destroy the
            // function that is running.
            Action copy = OnUpdateDo;
            copy(*this);
        }
    }
    void LateUpdate(float) override {
        if (RecordUpdates) {
            Hook("LateUpdate", OnLateUpdateDo);
        }
    }
    void OnDisable() override { Hook("OnDisable", OnDisableDo); }
    void OnDestroy() override { Hook("OnDestroy", OnDestroyDo); }
    void OnTransformParentChanged() override { m_Journal.Add(m_Name + ".OnTransformParentChanged"); }
    void OnApplicationPause(bool paused) override {
        m_Journal.Add(m_Name + ".OnApplicationPause(" + (paused ? "true" : "false") + ")");
    }

private:
    void Hook(const char* hook, const Action& action) {
        m_Journal.Add(m_Name + "." + hook);
        if (action) {
            Action copy = action;  // the action may replace itself
            copy(*this);
        }
    }

    Journal& m_Journal;
    std::string m_Name;
};

}  // namespace engine::testing
