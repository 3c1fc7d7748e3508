#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/animator/Animator.h"
#include "frame/objects/Injectable.h"
#include "ui/character/animation/IAnimationController.h"

namespace CharacterView {

// On the animated character: idles, plays a random gesture now and then, and plays named
// animations on request.
class CharacterPlayAnimationBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<CharacterPlayAnimationBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IAnimationController>>;
    void Init(di::Optional<IAnimationController> controller) { m_Controller = std::move(controller); }
    void SetController(std::shared_ptr<IAnimationController> controller) {
        m_Controller = std::move(controller);
    }

    engine::Animator* m_Animator = nullptr;

    // Played now when enabled; otherwise kept (the latest request) for the next enabling.
    void Play(const std::string& animationName);

    float GetDuration(const std::string& name) const;
    const std::optional<std::string>& GetQueuedAnimationName() const { return m_QueuedAnimationName; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine AutomaticPlay();
    engine::Routine PlayOnce(std::string name);
    void Restart(engine::Routine routine);

    std::map<std::string, float, std::less<>> m_AnimationDurations;
    std::shared_ptr<IAnimationController> m_Controller;
    engine::RoutineHandle m_Routine;
    std::optional<std::string> m_QueuedAnimationName;
};

}  // namespace CharacterView
