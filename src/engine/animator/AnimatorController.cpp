/*
 * Keeps states and clips in two lists joined by clip name. On duplicates the first state with a
 * hash wins, but the last clip of a name does.
 */
#include "engine/animator/AnimatorController.h"

#include "engine/animator/Animator.h"

namespace engine {

void AnimatorController::AddClip(AnimationClip clip) {
    m_Clips.push_back(std::move(clip));
}

void AnimatorController::AddState(AnimatorState state) {
    // Growth may move the states, so pointers from an earlier FindState must not be used
    // afterwards.
    m_States.push_back(std::move(state));
}

void AnimatorController::AddState(std::string name, float length, bool loop) {
    // Copies the name, which is needed twice more below.
    AddClip({name, length});
    AnimatorState state;
    state.Clip = name;
    state.Name = std::move(name);
    state.Loop = loop;
    AddState(std::move(state));
}

const AnimatorState* AnimatorController::FindState(std::int32_t hash) const {
    for (const AnimatorState& state : m_States) {
        if (Animator::StringToHash(state.Name) == hash) {
            return &state;
        }
    }
    return nullptr;
}

float AnimatorController::GetClipLength(std::string_view clip) const {
    float length = 0.0f;
    for (const AnimationClip& c : m_Clips) {
        if (c.Name == clip) {
            length = c.Length;
        }
    }
    return length;
}

}  // namespace engine
