#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animator/AnimationClip.h"
#include "engine/animator/AnimatorState.h"

namespace engine {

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

}  // namespace engine
