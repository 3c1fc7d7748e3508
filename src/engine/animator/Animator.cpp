/*
 * Runs layers that each hold a pointer to a controller state and the seconds played in it. Play
 * sets both, Update moves the seconds on, and normalized time is worked out only when asked for.
 * The pointers lead into the controller's own list, so they hold only while that controller is
 * kept and its states are not moved.
 */
#include "engine/animator/Animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

std::int32_t Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps a negative char from sign-extending into the upper bits and changing the
        // hash.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    // The layers point into the old controller's states, so they are emptied; their number stays,
    // and nothing plays until the next Play.
    for (Layer& layer : m_Layers) {
        layer = Layer{};
    }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(std::int32_t stateHash, int layer, float normalizedTime) {
    if (layer < 0 || layer >= GetLayerCount()) {
        Log::Warning(fmt::format("Animator: no layer {} on {}", layer, GetGameObject().GetPath()));
        return;
    }
    const AnimatorState* state = m_Controller ? m_Controller->FindState(stateHash) : nullptr;
    if (!state) {
        Log::Warning(
            fmt::format("Animator: no state with hash {} on {}", stateHash, GetGameObject().GetPath()));
        return;
    }
    const float length = m_Controller->GetClipLength(state->Clip);
    // Stored in seconds: 0.5 on a 4 s clip starts at 2 s, and a negative start counts as 0. The
    // layer is set before OnEnter and the event, so both already see the new state.
    m_Layers[static_cast<std::size_t>(layer)] = Layer{state, std::max(0.0f, normalizedTime) * length};
    if (state->OnEnter) {
        state->OnEnter(GetGameObject(), normalizedTime);
    }
    StateStarted.Invoke(layer, state->Name);
}

void Animator::SetLayerCount(int count) {
    // At least one layer remains. Shrinking drops the highest layers, and the others play on.
    m_Layers.resize(static_cast<std::size_t>(std::max(1, count)));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= GetLayerCount()) {
        return info;
    }
    const Layer& current = m_Layers[static_cast<std::size_t>(layer)];
    if (!current.State) {
        return info;
    }
    info.Hash = StringToHash(current.State->Name);
    info.Name = current.State->Name;
    info.Loop = current.State->Loop;
    info.Length = m_Controller->GetClipLength(current.State->Clip);
    // A state without a clip length counts as finished, which also avoids dividing by zero.
    if (info.Length <= 0.0f) {
        info.NormalizedTime = 1.0f;
    } else {
        info.NormalizedTime = current.Time / info.Length;
        if (!info.Loop) {
            // A clip that does not loop holds its last frame.
            info.NormalizedTime = std::min(info.NormalizedTime, 1.0f);
        }
    }
    return info;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = m_Bools.find(name);
    return it != m_Bools.end() && it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = m_Bools.find(name);
    if (it == m_Bools.end()) {
        m_Bools.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

void Animator::Update(float deltaTime) {
    for (Layer& layer : m_Layers) {
        if (layer.State) {
            // Time runs on past the end even for a clip that does not loop; the hold is applied on
            // reading.
            layer.Time += deltaTime * m_Speed;
        }
    }
}

}  // namespace engine
