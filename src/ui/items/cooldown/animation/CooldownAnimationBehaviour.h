#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"
#include "shell/views/SharedViewParts.h"
#include "ui/items/cooldown/SpriteAtlas.h"

namespace ItemsCooldownView {

// Two tools at work over a cell: one slides, one turns, while their holders jump about. The
// loop is built anew at each start; stopping shrinks the tools away.
class CooldownAnimationBehaviour final : public engine::Behaviour,
                                         public GameView::IWorkAnimation,
                                         public ProjectUtils::Injectable<CooldownAnimationBehaviour> {
public:
    static constexpr float ScaleDuration = 0.15f;
    static constexpr float LoopDuration = 0.75f;
    static constexpr int Legs = 15;

    using Inject = di::Deps<di::Optional<SpriteAtlas>>;
    void Init(di::Optional<SpriteAtlas> atlas) { m_SpriteAtlas = std::move(atlas); }

    engine::RectTransform* m_ToolsTransform = nullptr;
    // [0] slides, [1] turns.
    std::array<engine::RectTransform*, 2> m_Tools{};
    // Jumped between fixed places.
    std::array<engine::RectTransform*, 2> m_ToolsPositions{};
    engine::widgets::Image* m_First = nullptr;
    engine::widgets::Image* m_Second = nullptr;
    // Puffs while the tools work.
    engine::ParticleSystem* m_SmokeEffect = nullptr;
    // The moves below are made for a large icon; a smaller one scales them down by this, so the
    // tools stay over their own icon.
    float m_Reach = 1.0f;

    bool IsPlaying() const { return m_MainSeq.IsActive(); }
    void PlayAnim() override;
    void StopAnim();
    void StopAnimImmediately() override;
    // A category without a pair keeps the images.
    void SetCategory(std::string_view itemCategory) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Kill();
    void StartSmoke();
    engine::Routine StartSmokeNextFrame();

    std::shared_ptr<const SpriteAtlas> m_SpriteAtlas;
    engine::tween::Sequence m_MainSeq;
    engine::tween::Tween m_ScaleTween;
};

}  // namespace ItemsCooldownView
