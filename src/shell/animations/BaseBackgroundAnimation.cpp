/*
 * Picks and plays a numbered variant state on the object's animator, provided the idle state is
 * current; without an animator nothing happens.
 */
#include "shell/animations/BaseBackgroundAnimation.h"

#include <algorithm>
#include <string>

#include "engine/tween/TweenManager.h"

namespace tw = engine::tween;

bool BaseBackgroundAnimation::CheckPlayingAnimationName(const std::string& name) const {
    return _animator && _animator->GetCurrentAnimatorStateInfo(0).IsName(name);
}

void BaseBackgroundAnimation::ShowRandomAnimation(const std::string& name, int min, int max) {
    if (!_animator || max <= min) {
        return;
    }
    const float draw = tw::TweenManager::For(GetEngine()).NextRandom();
    // With min 1 and max 4, a draw of 0.5 gives 1 + 1 = 2; the cap turns a draw of 1.0 into 3, not
    // 4.
    const int number = std::min(max - 1, min + static_cast<int>(draw * static_cast<float>(max - min)));
    _animator->Play(name + std::to_string(number));
}

void BaseBackgroundAnimation::PlayRandomVariant() {
    if (CheckPlayingAnimationName(IdleStarAnimation)) {
        ShowRandomAnimation(StarShineAnimation, MinAnimationNumber, MaxAnimationNumber);
    }
}
