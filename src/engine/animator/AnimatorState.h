#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// One state of a controller: a name, the clip it plays and whether the clip loops. OnEnter runs
// each time the state starts playing (from its beginning or a later point), with the animator's
// object; a template uses it to start the tweens that are the state's motion.
struct AnimatorState {
    std::string Name;
    std::string Clip;  // a clip of the controller; none (length 0) when empty or unknown
    bool Loop = false;
    std::function<void(GameObject& object, float normalizedTime)> OnEnter;
};

}  // namespace engine
