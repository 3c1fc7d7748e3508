/*
 * Plays, shrinks away and hides the pair of tools over a cooling icon. PlayAnim builds an endless
 * sequence for the movement and a separate short tween for the scale; each start or stop first
 * kills both, so at most one of each runs. Smoke follows the sequence: it starts with it, or when
 * the object is enabled during it, and stops when it is killed.
 */
#include "ui/items/cooldown/animation/CooldownAnimationBehaviour.h"

#include <memory>
#include <string>

#include "engine/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace ItemsCooldownView {

namespace tween = engine::tween;

void CooldownAnimationBehaviour::SetCategory(std::string_view itemCategory) {
    if (!m_SpriteAtlas) {
        return;
    }
    auto pair = m_SpriteAtlas->TryGetSprites(itemCategory);
    if (!pair) {
        return;
    }
    // A tool without a sprite would draw as a plain square, so the tools draw only once they have one.
    const auto set = [](engine::widgets::Image* image, const std::string& sprite) {
        if (image) {
            image->SetSprite(sprite);
            image->SetEnabled(!sprite.empty());
        }
    };
    set(m_First, pair->FirstSprite);
    set(m_Second, pair->SecondSprite);
}

// Killing the sequence also stops the smoke through OnKill. Killing the scale tween matters when a
// start follows a stop: a shrink left running would hide the tools just shown.
void CooldownAnimationBehaviour::Kill() {
    m_MainSeq.Kill();
    m_ScaleTween.Kill();
}

void CooldownAnimationBehaviour::PlayAnim() {
    Kill();
    tween::TweenManager& manager = tween::TweenManager::For(GetEngine());
    m_MainSeq = manager.CreateSequence();
    m_MainSeq.SetLink(GetGameObject());
    // Copies, so that the callbacks hold these values and not the component.
    auto tools = m_Tools;
    auto positions = m_ToolsPositions;
    const float reach = m_Reach;
    // The loop may outlive the smoke's object when both go at once.
    const auto smoke = [effect = m_SmokeEffect,
                        alive = m_SmokeEffect ? m_SmokeEffect->GetGameObject().GetLifetime()
                                              : std::weak_ptr<void>()]() -> engine::ParticleSystem* {
        return effect && !alive.expired() && !effect->GetGameObject().IsDestroyed() ? effect : nullptr;
    };
    // A loop killed in the middle of a leg leaves the tools shifted and turned, so a new one puts
    // them back first.
    m_MainSeq.OnStart([tools, smoke] {
        for (engine::RectTransform* tool : tools) {
            if (tool) {
                tool->SetAnchoredPosition({0.0f, 0.0f});
                tool->SetLocalRotation(0.0f);
            }
        }
        if (engine::ParticleSystem* effect = smoke()) {
            effect->Play();
        }
    });
    // Every stop goes through Kill, so this one place ends the smoke for all of them.
    m_MainSeq.OnKill([smoke] {
        if (engine::ParticleSystem* effect = smoke()) {
            effect->Stop();
        }
    });
    // The legs go there and back within one loop.
    constexpr float leg = LoopDuration / static_cast<float>(Legs);
    // A leg takes 0.75 / 15 = 0.05 s. The count is odd, so a loop ends at the far end of the move
    // and the restart begins from the near one.
    if (tools[0]) {
        // Distances are scaled by the reach, angles are not. On a 64 by 64 icon BuildTools gives a
        // reach of about 0.196, so the slide of 50 becomes about 9.8.
        m_MainSeq.Join(tween::MoveAnchored(*tools[0], engine::Vector2{50.0f, 0.0f} * reach, leg)
                           .SetEase(tween::Ease::InOutSine)
                           .SetLoops(Legs, tween::LoopType::Yoyo));
    }
    if (tools[1]) {
        m_MainSeq.Join(tween::RotateTo(*tools[1], -25.0f, leg)
                           .SetEase(tween::Ease::InOutSine)
                           .SetLoops(Legs, tween::LoopType::Yoyo));
    }
    // Moves the holder, not the tool inside it, so the jumps add to the slide and the turn without
    // disturbing their tweens.
    const auto place = [positions, reach](int index, engine::Vector2 position, float rotation) {
        if (engine::RectTransform* holder = positions[static_cast<std::size_t>(index)]) {
            holder->SetAnchoredPosition(position * reach);
            holder->SetLocalRotation(rotation);
        }
    };
    m_MainSeq.InsertCallback(0.25f, [place] {
        place(0, {10.0f, -50.0f}, 10.0f);
        place(1, {50.0f, 50.0f}, 0.0f);
    });
    m_MainSeq.InsertCallback(0.5f, [place] {
        place(0, {10.0f, 50.0f}, -25.0f);
        place(1, {-5.0f, -100.0f}, 0.0f);
    });
    // The holders go home at the loop's end, so the next round starts from the same places.
    m_MainSeq.InsertCallback(LoopDuration, [place] {
        place(0, {0.0f, 0.0f}, 0.0f);
        place(1, {0.0f, 0.0f}, 0.0f);
    });
    // With -1 the loop repeats without end, so IsPlaying stays true until something kills it.
    m_MainSeq.SetLoops(-1, tween::LoopType::Restart);

    if (m_ToolsTransform) {
        // The scale is zeroed before activation so that the tools don't flash at full size.
        // Activation comes after the sequence is made because OnEnable asks IsPlaying before it
        // starts the smoke.
        m_ToolsTransform->SetLocalScale({0.0f, 0.0f});
        m_ToolsTransform->GetGameObject().SetActive(true);
        m_ScaleTween = tween::ScaleTo(*m_ToolsTransform, 1.0f, ScaleDuration).SetEase(tween::Ease::OutSine);
    }
}

void CooldownAnimationBehaviour::StopAnim() {
    Kill();
    if (!m_ToolsTransform) {
        return;
    }
    // The shrink starts from full size even when the scale-in was cut short.
    m_ToolsTransform->SetLocalScale({1.0f, 1.0f});
    engine::RectTransform* tools = m_ToolsTransform;
    // The object is hidden only on completion; until then it is active although IsPlaying is
    // already false.
    m_ScaleTween = tween::ScaleTo(*m_ToolsTransform, 0.0f, ScaleDuration)
                       .SetEase(tween::Ease::InSine)
                       .OnComplete([tools] { tools->GetGameObject().SetActive(false); });
}

// Leaves no tween behind, so a reused cell can't be changed later by an old one.
void CooldownAnimationBehaviour::StopAnimImmediately() {
    Kill();
    if (m_ToolsTransform) {
        m_ToolsTransform->SetLocalScale({0.0f, 0.0f});
        m_ToolsTransform->GetGameObject().SetActive(false);
    }
}

void CooldownAnimationBehaviour::StartSmoke() {
    // The object can be enabled with no loop running, and then there must be no smoke.
    if (m_SmokeEffect && IsPlaying()) {
        m_SmokeEffect->Play();
    }
}

void CooldownAnimationBehaviour::OnEnable() {
    StartSmoke();
}

void CooldownAnimationBehaviour::Start() {
    // A cell built with its tools already at work starts its smoke once it is on screen.
    StartRoutine(StartSmokeNextFrame());
}

engine::Routine CooldownAnimationBehaviour::StartSmokeNextFrame() {
    // StartSmoke checks the loop again after the wait, so one stopped within that frame gets no
    // smoke.
    co_yield engine::NextFrame{};
    StartSmoke();
}

void CooldownAnimationBehaviour::OnDestroy() {
    // The scale tween has no link to the object, unlike the sequence, so it has to be ended here.
    Kill();
}

}  // namespace ItemsCooldownView
