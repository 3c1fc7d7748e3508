#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine::testing {

// The hooks the engine called, in order, as "name.Hook".
struct Journal {
    std::vector<std::string> Lines;

    void Add(std::string line) { Lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
};

// A component that writes every hook to a journal and can run a test's action inside any hook.
class Recorder : public Behaviour {
public:
    using Action = std::function<void(Recorder&)>;

    Recorder(Journal& journal, std::string name) : m_Journal(journal), m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }

    Action OnAwakeDo, OnEnableDo, OnStartDo, OnUpdateDo, OnLateUpdateDo, OnDisableDo, OnDestroyDo;
    bool RecordUpdates = true;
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

// Silences the console and keeps every log line of the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors;  // errors and exceptions
    std::vector<std::string> Warnings;

private:
    std::uint64_t m_Id;
};

}  // namespace engine::testing
