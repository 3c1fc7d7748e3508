#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"
#include "meta/finale/FinaleSceneRocketBehaviour.h"
#include "meta/finale/Frame.h"
#include "meta/finale/IAnimationInfo.h"

namespace FinaleScene {

// The finale's film: the rocket flies through the frames and lands, then the characters come in.
// Once seen, later visits show its last picture at once.
class FinaleSceneAnimationBehaviour final : public engine::Behaviour,
                                            public ProjectUtils::Injectable<FinaleSceneAnimationBehaviour> {
public:
    using IAnimationInfo = FinaleScene::IAnimationInfo;
    static constexpr float PauseBeforeCharacters = 0.5f;
    static constexpr float CharactersSeconds = 0.5f;

    using Inject = di::Deps<di::Optional<IAnimationInfo>>;
    void Init(di::Optional<IAnimationInfo> info) { m_AnimationInfo = std::move(info); }

    // In playing order; at least one.
    std::vector<Frame> Frames;
    engine::widgets::Image* Background = nullptr;
    FinaleSceneRocketBehaviour* Rocket = nullptr;
    engine::GameObject* Characters = nullptr;

    bool IsPlaying() const { return m_IsPlaying; }
    void ShowFinalState();

protected:
    void Start() override;

private:
    void ApplyFrame(const Frame& frame);
    engine::Routine Film();

    std::shared_ptr<IAnimationInfo> m_AnimationInfo;
    bool m_IsPlaying = false;
};

}  // namespace FinaleScene
