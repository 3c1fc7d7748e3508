#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

// A clip: a named length of time. What it moves is up to the state that plays it.
struct AnimationClip {
    std::string Name;
    float Length = 0.0f;  // seconds
};

// One state of a controller: a name, the clip it plays and whether the clip loops. OnEnter runs
// each time the state starts playing (from its beginning or a later point), with the animator's
// object; a template uses it to start the tweens that are the state's motion.
struct AnimatorState {
    std::string Name;
    std::string Clip;  // a clip of the controller; none (length 0) when empty or unknown
    bool Loop = false;
    std::function<void(GameObject& object, float normalizedTime)> OnEnter;
};

// The states and clips of a state machine, shared by the animators that use it.
class AnimatorController {
public:
    void AddClip(AnimationClip clip);
    void AddState(AnimatorState state);
    // A state with a clip of the same name and length.
    void AddState(std::string name, float length, bool loop = false);

    const std::vector<AnimationClip>& GetClips() const { return m_Clips; }
    const std::vector<AnimatorState>& GetStates() const { return m_States; }
    // Null for an unknown hash.
    const AnimatorState* FindState(std::int32_t hash) const;
    // 0 for an unknown clip; the last clip of the name counts.
    float GetClipLength(std::string_view clip) const;

private:
    std::vector<AnimationClip> m_Clips;
    std::vector<AnimatorState> m_States;
};

// What a layer plays now. NormalizedTime counts clip lengths since the state started (1 = once
// through; a looping state goes on past 1); Hash is 0 and Name empty before any state plays.
struct AnimatorStateInfo {
    std::int32_t Hash = 0;
    std::string Name;
    float Length = 0.0f;
    float NormalizedTime = 0.0f;
    bool Loop = false;

    bool IsName(std::string_view name) const;
};

// A state machine on an object: layers that each play one state of the controller, and bool
// parameters for the screens that read them. Time follows the engine's scaled frame time.
class Animator : public Behaviour {
public:
    static constexpr int AnyLayer = -1;

    // The hash states are known by: 32-bit FNV-1a of the name.
    static std::int32_t StringToHash(std::string_view name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& GetController() const { return m_Controller; }

    // Starts the state on the layer at normalizedTime (0 = its beginning). An unknown state
    // plays nothing and leaves the layer as it was, with a log line.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    void Play(std::int32_t stateHash, int layer = 0, float normalizedTime = 0.0f);

    int GetLayerCount() const { return static_cast<int>(m_Layers.size()); }
    void SetLayerCount(int count);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);

    // Raised when a state starts: the layer and the state's name.
    Event<int, const std::string&> StateStarted;

protected:
    void Update(float deltaTime) override;

private:
    struct Layer {
        const AnimatorState* State = nullptr;
        float Time = 0.0f;  // seconds since the start of the clip
    };

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<Layer> m_Layers = std::vector<Layer>(1);
    std::map<std::string, bool, std::less<>> m_Bools;
};

}  // namespace engine
