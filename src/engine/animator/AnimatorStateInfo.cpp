/*
 * Compares hashes; the zero check keeps an idle layer from matching a name.
 */
#include "engine/animator/AnimatorStateInfo.h"

#include "engine/animator/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return Hash != 0 && Hash == Animator::StringToHash(name);
}

}  // namespace engine
