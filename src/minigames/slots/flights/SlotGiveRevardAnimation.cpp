/*
 * Builds the flight of a won ticket or star as one tween sequence: the show with the screen
 * dimming alongside, a short pause, the dive to the target, then the screen clearing. The caller
 * sets the start and target points first, because their positions are read while the sequence is
 * built and later moves do not bend a flight already running. Ticket and star differ only in their
 * show. The completion handler is called from inside the sequence, so a killed flight reports
 * nothing more.
 */
#include "minigames/slots/flights/SlotGiveRevardAnimation.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace SlotsView {

namespace {

namespace tween = engine::tween;
using Item = SlotRevardForAnimate;

engine::Vector2 Centre(const engine::RectTransform& rect) {
    // Corners 0 and 2 are taken as opposite ones, so their mean is the middle: (0, 0) and (100,
    // 40) give (50, 20).
    const std::array<engine::Vector2, 4> corners = rect.GetWorldCorners();
    return {(corners[0].X + corners[2].X) / 2.0f, (corners[0].Y + corners[2].Y) / 2.0f};
}

tween::Tween RotateX(Item& item, float end, float duration) {
    return tween::FloatTo(item, &Item::RotateX, &Item::SetRotateX, end, duration);
}
tween::Tween RotateY(Item& item, float end, float duration) {
    return tween::FloatTo(item, &Item::RotateY, &Item::SetRotateY, end, duration);
}
tween::Tween RotateZ(Item& item, float end, float duration) {
    return tween::FloatTo(item, &Item::RotateZ, &Item::SetRotateZ, end, duration);
}
tween::Tween Scale(Item& item, float end, float duration) {
    return tween::FloatTo(item, &Item::Scale, &Item::SetScale, end, duration);
}
tween::Tween Glow(Item& item, float end, float duration) {
    return tween::FadeTo(item, &Item::GlowAlpha, &Item::SetGlowAlpha, end, duration)
        .SetEase(tween::Ease::Linear);
}

void Play(engine::ParticleSystem* effect) {
    if (effect) {
        effect->Play();
    }
}

}  // namespace

void SlotGiveRevardAnimation::SetStartPos(const engine::RectTransform& source) {
    if (m_RevardStartPos) {
        // Set in world space but read back as an anchored position, so the point needs the same
        // parent and anchors as the flying item.
        m_RevardStartPos->SetWorldPosition(Centre(source));
    }
}

void SlotGiveRevardAnimation::SetTicketTarget(const engine::RectTransform& target) {
    if (m_TicketTarget) {
        m_TicketTarget->SetWorldPosition(Centre(target));
    }
}

void SlotGiveRevardAnimation::SetStarTarget(const engine::RectTransform& target) {
    if (m_StarTarget) {
        m_StarTarget->SetWorldPosition(Centre(target));
    }
}

void SlotGiveRevardAnimation::TicketGiveAnimation() {
    // Ends a flight still under way, so that two sequences never drive the same item.
    m_TiketGiveSeq.Kill();
    // With one of these absent nothing plays and the handler is not called.
    if (m_Tiket && m_TicketTarget && m_RevardStartPos) {
        m_TiketGiveSeq = BuildGiveSeq(*m_Tiket, *m_TicketTarget, false);
    }
}

void SlotGiveRevardAnimation::StarGiveAnimation() {
    m_StarGiveSeq.Kill();
    if (m_Star && m_StarTarget && m_RevardStartPos) {
        m_StarGiveSeq = BuildGiveSeq(*m_Star, *m_StarTarget, true);
    }
}

void SlotGiveRevardAnimation::OnDisable() {
    m_TiketGiveSeq.Kill();
    m_StarGiveSeq.Kill();
}

void SlotGiveRevardAnimation::OnReachTarget() {
    if (m_CompletionHandler) {
        // False comes before the background clears, so a listener can act on the landing without
        // waiting for the whole flight.
        m_CompletionHandler(false);
    }
}

void SlotGiveRevardAnimation::OnCompleted() {
    if (m_CompletionHandler) {
        m_CompletionHandler(true);
    }
}

// Needs m_BackGround; BuildGiveSeq checks it before each call.
tween::Tween SlotGiveRevardAnimation::FadeBackground(float alpha) {
    engine::widgets::Image& background = *m_BackGround;
    return tween::FadeTo(
               background,
               [](engine::widgets::Image& image) { return static_cast<float>(image.GetColour().A) / 255.0f; },
               [](engine::widgets::Image& image, float value) {
                   engine::Rgba colour = image.GetColour();
                   // The added half makes the truncating cast round: 0.5 gives 127.5, then 128.
                   // Nothing is clamped here, so the alpha must stay within 0 to 1.
                   colour.A = static_cast<std::uint8_t>(value * 255.0f + 0.5f);
                   image.SetColour(colour);
               },
               alpha, FadeSeconds)
        .SetEase(tween::Ease::InOutSine);
}

tween::Sequence SlotGiveRevardAnimation::BuildGiveSeq(Item& item, engine::RectTransform& target,
                                                      bool isStar) {
    tween::Sequence sequence = tween::TweenManager::For(GetEngine()).CreateSequence();
    // The callbacks use this object and the item, so the sequence is tied to the life of the game
    // object.
    sequence.SetLink(GetGameObject());
    sequence.Append(isStar ? BuildShowStarSeq(item) : BuildShowTiketSeq(item));
    if (m_BackGround) {
        sequence.Join(FadeBackground(DimmedAlpha));
    }
    sequence.AppendInterval(PauseSeconds);
    sequence.Append(BuildMoveRevardSeq(item, target));
    sequence.AppendCallback([this] { OnReachTarget(); });
    if (m_BackGround) {
        sequence.Append(FadeBackground(0.0f));
    }
    sequence.AppendCallback([this] { OnCompleted(); });
    return sequence;
}

tween::Sequence SlotGiveRevardAnimation::BuildShowTiketSeq(Item& item) {
    tween::Sequence show = tween::TweenManager::For(GetEngine()).CreateSequence();
    const engine::Vector2 start = m_RevardStartPos->GetAnchoredPosition();
    // The pose is set when the sequence starts, not while it is built, and replaces whatever pose
    // a killed flight left behind.
    show.InsertCallback(0.0f, [&item, start] {
        item.GetGameObject().SetActive(true);
        item.SetScale(SmallScale);
        // Half a turn about y shows at full width. On the way to 0 the ticket narrows to an edge
        // at -90 degrees and opens again, which reads as a flip.
        item.SetRotation(0.0f, -180.0f, 0.0f);
        item.GetRectTransform().SetAnchoredPosition(start);
    });
    tween::Sequence x = tween::TweenManager::For(GetEngine()).CreateSequence();
    x.Append(RotateX(item, 15.0f, 0.17f).SetEase(tween::Ease::Linear));
    x.Append(RotateX(item, 0.0f, 0.5f).SetEase(tween::Ease::InOutSine));
    show.Insert(0.08f, x);
    tween::Sequence z = tween::TweenManager::For(GetEngine()).CreateSequence();
    z.Append(RotateZ(item, 25.0f, 0.17f).SetEase(tween::Ease::InOutSine));
    engine::ParticleSystem* effect = m_StartEffect;
    z.AppendCallback([effect] { Play(effect); });
    z.Append(RotateZ(item, 0.0f, 0.5f).SetEase(tween::Ease::OutSine));
    tween::Sequence glow = tween::TweenManager::For(GetEngine()).CreateSequence();
    glow.Append(Glow(item, 1.0f, 0.1f));
    glow.Append(Glow(item, 0.0f, 0.5f));
    // Joined to the turn back, so the glow flares once the tilt has reached 25 degrees, together
    // with the start effect.
    z.Join(glow);
    show.Insert(0.08f, z);
    show.Insert(0.08f, RotateY(item, 0.0f, 0.33f).SetEase(tween::Ease::InOutSine));
    show.Insert(0.0f, Scale(item, 1.0f, 0.5f).SetEase(tween::Ease::OutSine));
    show.Insert(0.0f, tween::MoveAnchoredY(item.GetRectTransform(), start.Y + RiseHeight, 0.75f)
                          .SetEase(tween::Ease::Linear));
    // Leaves the ticket upright and at full size for the pause, whatever values the tweens ended
    // on.
    show.AppendCallback([&item] {
        item.SetScale(1.0f);
        item.SetRotation(0.0f, 0.0f, 0.0f);
    });
    return show;
}

tween::Sequence SlotGiveRevardAnimation::BuildShowStarSeq(Item& item) {
    tween::Sequence show = tween::TweenManager::For(GetEngine()).CreateSequence();
    const engine::Vector2 start = m_RevardStartPos->GetAnchoredPosition();
    engine::ParticleSystem* effect = m_StartEffect;
    show.InsertCallback(0.0f, [&item, start, effect] {
        item.GetGameObject().SetActive(true);
        // The star's effect fires at once, where the ticket's waits for the peak of its tilt.
        Play(effect);
        item.SetScale(SmallScale);
        item.SetRotation(20.0f, -20.0f, -30.0f);
        item.GetRectTransform().SetAnchoredPosition(start);
    });
    // Swings past the rest angle and back: about z the star goes from -30 to 5 and then to 0, half
    // a second in all.
    const auto twoLegs = [this](tween::Tween first, tween::Tween second) {
        tween::Sequence legs = tween::TweenManager::For(GetEngine()).CreateSequence();
        legs.Append(first.SetEase(tween::Ease::InOutSine));
        legs.Append(second.SetEase(tween::Ease::InOutSine));
        return legs;
    };
    show.Insert(0.16f, twoLegs(RotateX(item, -5.0f, 0.25f), RotateX(item, 0.0f, 0.25f)));
    show.Insert(0.0f, twoLegs(RotateZ(item, 5.0f, 0.25f), RotateZ(item, 0.0f, 0.25f)));
    show.Insert(0.08f, twoLegs(RotateY(item, 5.0f, 0.25f), RotateY(item, 0.0f, 0.25f)));
    show.Insert(0.0f, Scale(item, 1.0f, 0.5f).SetEase(tween::Ease::OutSine));
    show.Insert(0.0f, tween::MoveAnchoredY(item.GetRectTransform(), start.Y + RiseHeight, 0.75f)
                          .SetEase(tween::Ease::Linear));
    tween::Sequence glow = tween::TweenManager::For(GetEngine()).CreateSequence();
    glow.Append(Glow(item, 1.0f, 0.1f));
    glow.Append(Glow(item, 0.0f, 0.5f));
    show.Insert(0.0f, glow);
    show.AppendCallback([&item] {
        item.SetScale(1.0f);
        item.SetRotation(0.0f, 0.0f, 0.0f);
    });
    return show;
}

// All motions last 0.5 seconds and run side by side, so the item reaches the target, its small
// size and its last tilt together. Height is split into 0.17 + 0.33 and tilt into 0.08 + 0.42; a
// change to one leg needs the other changed to match.
tween::Sequence SlotGiveRevardAnimation::BuildMoveRevardSeq(Item& item, engine::RectTransform& target) {
    tween::Sequence move = tween::TweenManager::For(GetEngine()).CreateSequence();
    const engine::Vector2 start = m_RevardStartPos->GetAnchoredPosition();
    engine::ParticleSystem* endEffect = m_EndEffect;
    move.InsertCallback(0.0f, [&item] { Play(item.m_Trail); });
    engine::RectTransform& rect = item.GetRectTransform();
    tween::Sequence vertical = tween::TweenManager::For(GetEngine()).CreateSequence();
    // The show left the item RiseHeight above the start, so with a start at y 200 it falls from
    // 300 to 150 before heading for the target.
    vertical.Append(tween::MoveAnchoredY(rect, start.Y - DipHeight, 0.17f).SetEase(tween::Ease::InOutSine));
    vertical.Append(
        tween::MoveAnchoredY(rect, target.GetAnchoredPosition().Y, 0.33f).SetEase(tween::Ease::InSine));
    move.Insert(0.0f, vertical);
    move.Insert(
        0.0f,
        tween::MoveAnchoredX(rect, target.GetAnchoredPosition().X, 0.5f).SetEase(tween::Ease::InOutSine));
    move.Insert(0.0f, Scale(item, SmallScale, 0.5f).SetEase(tween::Ease::InSine));
    tween::Sequence z = tween::TweenManager::For(GetEngine()).CreateSequence();
    z.Append(RotateZ(item, 5.0f, 0.08f).SetEase(tween::Ease::InOutSine));
    z.Append(RotateZ(item, -30.0f, 0.42f).SetEase(tween::Ease::InSine));
    move.Insert(0.0f, z);
    // The end effect must not sit under the item, which is switched off just before it plays.
    move.AppendCallback([&item, endEffect] {
        if (item.m_Trail) {
            item.m_Trail->Stop();
        }
        item.GetGameObject().SetActive(false);
        Play(endEffect);
    });
    return move;
}

}  // namespace SlotsView
