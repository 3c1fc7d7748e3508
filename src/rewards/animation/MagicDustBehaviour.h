#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/widgets/Image.h"

namespace RewardSystem {

// The dust a star leaves where it lands: a few sparks that spread and fade out.
class MagicDustBehaviour final : public engine::Behaviour {
public:
    static constexpr float Duration = 0.5f;
    static constexpr float Spread = 24.0f;

    std::vector<engine::widgets::Image*> Sparks;

    void Play();

protected:
    void OnDisable() override { m_Tween.Kill(); }

private:
    engine::tween::Sequence m_Tween;
};

}  // namespace RewardSystem
