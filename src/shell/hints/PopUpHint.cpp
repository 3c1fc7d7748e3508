/*
 * Shows one pop-up hint in a scene layer: the manager sets its text, works out its rectangle and
 * starts a fade that switches the hint object on and, at its end, off. The manager works on the
 * hint given by SetHint and does nothing after a null one until the next. A hint pinned to a
 * source is followed by a coroutine that places it anew each frame and hides it when the source
 * goes. Placement is plain arithmetic in the layer's space, with the origin in its lower-left
 * corner.
 */
#include "shell/hints/PopUpHint.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "shell/scene/GameSceneInstallBehaviour.h"
#include "util/ui/kit/ScreenKit.h"
#include "values/Assert.h"

namespace GameView {

using engine::Rect;
using engine::Vector2;
using engine::widgets::CanvasGroup;

// --- Fade ---

void PopUpHintAnimationBehaviour::Show() {
    // With m_DoNotShowUntilFinish set, a running fade is left to finish and the request is
    // dropped; otherwise it is ended and started over.
    if (!m_Target || (m_Animation.IsActive() && m_DoNotShowUntilFinish)) {
        return;
    }
    m_Animation.Complete();
    // Has to follow Complete, as the completion callback below switches the object off.
    GetGameObject().SetActive(true);
    m_Target->SetAlpha(0.0f);
    auto& tweens = engine::tween::TweenManager::For(GetEngine());
    CanvasGroup& target = *m_Target;
    m_Animation = tweens.CreateSequence();
    m_Animation
        .Append(engine::tween::FadeTo(target, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, 1.0f,
                                      m_ShowDuration))
        .AppendInterval(m_StayVisibleDuration)
        .Append(engine::tween::FadeTo(target, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, 0.0f,
                                      m_ShowDuration))
        .OnComplete([this] {
            // Cleared before the object is switched off, because that leads to OnDisable, which
            // calls Complete on m_Animation again.
            m_Animation = {};
            GetGameObject().SetActive(false);
        })
        .SetLink(GetGameObject());
}

void PopUpHintAnimationBehaviour::Hide() {
    if (!m_Target) {
        return;
    }
    m_Animation.Complete();
    GetGameObject().SetActive(false);
}

bool PopUpHintAnimationBehaviour::CouldShow() const {
    return !m_DoNotShowUntilFinish || !m_Animation.IsActive();
}

void PopUpHintAnimationBehaviour::OnDisable() {
    m_Animation.Complete();
}

// --- Placement ---

Rect PopUpHintPlacement::Constraints(Vector2 area) {
    // The margin comes off both sides, hence twice in the size: with an Offset of 10, an area of
    // 1200 by 800 gives a rectangle at 10, 10 of 1180 by 780.
    return {Offset, Offset, area.X - 2.0f * Offset, area.Y - 2.0f * Offset};
}

Vector2 PopUpHintPlacement::MinSize(Vector2 area) {
    // Both come from the width: an area 1200 wide gives at least 400 by 240.
    return {area.X / 3.0f, area.X / 5.0f};
}

namespace {

// The span around centre reaching the nearer bound on both sides, widened to at least min; the extra
// goes away from the tighter side.
std::pair<float, float> Span(float centre, float low, float high, float min) {
    const float roomHigh = high - centre;
    const float roomLow = centre - low;
    const float half = std::min(roomHigh, roomLow);
    float from = centre - half;
    float to = centre + half;
    // For centre 30, bounds 10 to 310 and min 100, half is 20 and the span 10 to 50; the missing
    // 60 go to the roomier high side, giving 10 to 110. A centre outside the bounds makes half
    // negative, and the same step still starts the span at the bound: centre 0 also ends as 10 to
    // 110.
    if (to - from < min) {
        const float extra = min - (to - from);
        if (roomHigh < roomLow) {
            from -= extra;
        } else {
            to += extra;
        }
    }
    return {from, to};
}

Rect FromEdges(float left, float bottom, float right, float top) {
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

Rect PopUpHintPlacement::Extended(Vector2 area, const Rect& source) {
    const Rect c = Constraints(area);
    const Vector2 min = MinSize(area);
    const Vector2 centre = source.Center();
    auto [left, right] = Span(centre.X, c.XMin(), c.XMax(), min.X);
    auto [bottom, top] = Span(centre.Y, c.YMin(), c.YMax(), min.Y);
    return FromEdges(left, bottom, right, top);
}

Rect PopUpHintPlacement::ForSource(Vector2 area, const Rect& source, PopUpHintLocation location) {
    const Rect c = Constraints(area);
    const Rect e = Extended(area, source);
    switch (location) {
        case PopUpHintLocation::Left:
            // For a source from X 500 to 600 and an Offset of 10, Left covers X 10 to 490 and
            // Right starts at 610.
            return FromEdges(c.XMin(), e.YMin(), source.XMin() - Offset, e.YMax());
        case PopUpHintLocation::Right:
            return FromEdges(source.XMax() + Offset, e.YMin(), c.XMax(), e.YMax());
        case PopUpHintLocation::Bottom:
            return FromEdges(e.XMin(), c.YMin(), e.XMax(), source.YMin() - Offset);
        case PopUpHintLocation::Up:
            return FromEdges(e.XMin(), source.YMax() + Offset, e.XMax(), c.YMax());
        case PopUpHintLocation::Center:
            return e;
    }
    return c;
}

// --- Manager ---

PopUpHintManager::PopUpHintManager(std::shared_ptr<LocalizationUtils::Localization> localization)
    : m_Localization(std::move(localization)) {
    DebugUtils::Assert::IsNotNull(m_Localization);
}

void PopUpHintManager::SetHint(engine::RectTransform* hint) {
    // Comes first, while m_Animation and m_HintLifetime still belong to the old hint on which the
    // coroutine runs.
    StopFollowing();
    m_Hint = hint;
    if (!hint) {
        m_Space = nullptr;
        m_Label = nullptr;
        m_Animation = nullptr;
        m_HintLifetime.reset();
        return;
    }
    engine::GameObject& object = hint->GetGameObject();
    // The raw pointers below do not keep the hint alive; this tells the later calls whether they
    // may still be used.
    m_HintLifetime = object.GetLifetime();
    // PlaceRect sets the centre of the rectangle as the position, so the pivot has to be the
    // middle and the anchors the area's lower-left corner.
    hint->SetPivot({0.5f, 0.5f});
    hint->SetAnchorMin({0.0f, 0.0f});
    hint->SetAnchorMax({0.0f, 0.0f});
    m_Space = object.GetParent() ? &object.GetParent()->GetRectTransform() : nullptr;
    m_Label = object.GetComponentInChildren<engine::widgets::Text>(true);
    m_Animation = object.GetComponent<PopUpHintAnimationBehaviour>();
}

std::string PopUpHintManager::Translate(const std::string& text) const {
    return m_Localization->Translate(text).value_or(text);
}

void PopUpHintManager::Show(const std::string& text, engine::RectTransform* source,
                            PopUpHintLocation location, bool pinToSource) {
    DebugUtils::Assert::IsNotNull(source);
    if (!m_Hint || m_HintLifetime.expired() || !source) {
        return;
    }
    // Ends the following of an earlier source, which would otherwise move the hint back on the
    // next frame.
    StopFollowing();
    if (m_Label) {
        m_Label->SetText(Translate(text));
    }
    Place(*source, location);
    if (m_Animation) {
        m_Animation->Show();
    }
    // The routine runs on the hint's own behaviour, so it starts after Show has switched the
    // object on, and not at all while the layer is inactive.
    if (pinToSource && m_Animation && m_Hint->GetGameObject().IsActiveInHierarchy()) {
        m_UpdatePositionCoroutine =
            m_Animation->StartRoutine(Follow(source, source->GetGameObject().GetLifetime(), location));
    }
}

void PopUpHintManager::Show(const std::string& text) {
    if (!m_Hint || m_HintLifetime.expired()) {
        return;
    }
    StopFollowing();
    // Asked before the text is changed, so that a fade that may not be interrupted keeps its
    // words.
    if (!m_Animation || !m_Animation->CouldShow()) {
        return;
    }
    if (m_Label) {
        m_Label->SetText(Translate(text));
    }
    if (m_Space) {
        PlaceRect(PopUpHintPlacement::Constraints(m_Space->GetRect().Size()), PopUpHintLocation::Center);
    }
    m_Animation->Show();
}

void PopUpHintManager::Hide() {
    StopFollowing();
    if (m_Animation && !m_HintLifetime.expired()) {
        m_Animation->Hide();
    }
}

bool PopUpHintManager::IsVisible() const {
    // Becomes false when the fade's end switches the object off, which in turn ends Follow.
    return m_Hint && !m_HintLifetime.expired() && m_Hint->GetGameObject().IsActiveSelf();
}

void PopUpHintManager::Place(engine::RectTransform& source, PopUpHintLocation location) {
    if (!m_Space) {
        return;
    }
    // The source's corners in the area's space; the area's origin is its lower-left corner.
    const std::array<Vector2, 4> corners = source.GetWorldCorners();
    Vector2 a = m_Space->InverseTransformPoint(corners[0]);
    // Two opposite corners are enough; the minimum and maximum below keep the rectangle upright
    // when the source is mirrored.
    Vector2 b = m_Space->InverseTransformPoint(corners[2]);
    const Rect area = m_Space->GetRect();
    // Shifts the origin from the pivot to the lower-left corner: with an area minimum of -600, X
    // -500 becomes 100.
    a = a - area.Min();
    b = b - area.Min();
    const Rect rect =
        FromEdges(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y));
    PlaceRect(PopUpHintPlacement::ForSource(area.Size(), rect, location), location);
}

void PopUpHintManager::PlaceRect(const Rect& rect, PopUpHintLocation location) {
    m_Hint->SetAnchoredPosition(rect.Center());
    m_Hint->SetSizeDelta(rect.Size());
    if (!m_Label) {
        return;
    }
    using engine::widgets::HorizontalAlignment;
    using engine::widgets::VerticalAlignment;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    // The text is set against the edge nearest the source: a hint to the left of it is aligned
    // right, one below it to the top.
    switch (location) {
        case PopUpHintLocation::Left:
            horizontal = HorizontalAlignment::Right;
            break;
        case PopUpHintLocation::Right:
            horizontal = HorizontalAlignment::Left;
            break;
        case PopUpHintLocation::Bottom:
            vertical = VerticalAlignment::Top;
            break;
        case PopUpHintLocation::Up:
            vertical = VerticalAlignment::Bottom;
            break;
        default:
            break;
    }
    m_Label->SetAlignment(horizontal, vertical);
}

void PopUpHintManager::StopFollowing() {
    if (m_Animation && !m_HintLifetime.expired()) {
        m_Animation->StopRoutine(m_UpdatePositionCoroutine);
    }
    m_UpdatePositionCoroutine = {};
}

engine::Routine PopUpHintManager::Follow(engine::RectTransform* source, std::weak_ptr<void> sourceLifetime,
                                         PopUpHintLocation location) {
    // Show has already placed the hint for this frame.
    co_yield engine::NextFrame{};
    while (true) {
        // The lifetime is tested before source is dereferenced, since the source may be gone by
        // now.
        if (!IsVisible() || sourceLifetime.expired() || source->GetGameObject().IsDestroyed() ||
            !source->GetGameObject().IsActiveInHierarchy()) {
            // Cleared first, since Hide calls StopFollowing, which would otherwise stop the very
            // routine that is running.
            m_UpdatePositionCoroutine = {};
            Hide();
            co_return;
        }
        Place(*source, location);
        co_yield engine::NextFrame{};
    }
}

// --- Screen pieces ---

void PopUpHintShowBehaviour::Show() {
    if (!m_Manager) {
        return;
    }
    if (m_Source) {
        m_Manager->Show(m_Text, m_Source, m_Location, true);
    } else {
        m_Manager->Show(m_Text);
    }
}

HintHideDialogHandler::HintHideDialogHandler(std::shared_ptr<PopUpHintManager> hintManager)
    : m_HintManager(std::move(hintManager)) {
    DebugUtils::Assert::IsNotNull(m_HintManager);
}

void HintHideDialogHandler::OnOpen(engine::GameObject*, engine::GameObject*) {
    m_HintManager->Hide();
}

namespace {

void BuildHintsLayer(engine::GameObject& root) {
    ScreenKit::Stretch(root);
    // The hint is placed from the area's lower-left corner.
    root.GetRectTransform().SetPivot({0.0f, 0.0f});
    engine::GameObject* hint = root.CreateChild("PopUpHint");
    engine::RectTransform& rt = hint->GetRectTransform();
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 0.0f});
    rt.SetSizeDelta({200.0f, 80.0f});
    auto* group = hint->AddComponent<engine::widgets::CanvasGroup>();
    group->SetAlpha(0.0f);
    // The hint lies over the screen, so it must let taps through to what is under it.
    group->SetBlocksRaycasts(false);
    ScreenKit::Icon(*hint, "hint_panel")->SetRaycastTarget(false);
    engine::GameObject* label = hint->CreateChild("Label");
    ScreenKit::Stretch(*label);
    // Makes the text 24 narrower and 16 lower than the stretched size: a hint of 200 by 80 leaves
    // 176 by 64.
    label->GetRectTransform().SetSizeDelta({-24.0f, -16.0f});
    ScreenKit::Label(*label,
                     {.Size = 18, .Colour = {0xFF, 0xFF, 0xFF, 0xFF}, .Wrap = true, .RaycastTarget = false});
    auto* animation = hint->AddComponent<PopUpHintAnimationBehaviour>();
    animation->m_Target = group;
    hint->SetActive(false);
}

}  // namespace

void HintsLayerTemplate::Register(engine::Templates& templates) {
    templates.Register(GameSceneInstallBehaviour::HintsLayerPath, &BuildHintsLayer);
}

HintsLayerClient::HintsLayerClient(std::shared_ptr<PopUpHintManager> hintManager)
    : m_HintManager(std::move(hintManager)) {
    DebugUtils::Assert::IsNotNull(m_HintManager);
}

void HintsLayerClient::Attach(engine::GameObject& layer, const GameSceneObjects&) {
    if (auto* hint = layer.GetComponentInChildren<PopUpHintAnimationBehaviour>(true)) {
        m_HintManager->SetHint(&hint->GetRectTransform());
    }
}

void HintsLayerClient::Detach() {
    m_HintManager->SetHint(nullptr);
}

void PopUpHintManagerInstallBehaviour::Init(di::Optional<PopUpHintManager> manager) {
    // Does nothing without a manager or a hint, so the scene may lack either.
    if (manager && m_Hint) {
        manager->SetHint(&m_Hint->GetRectTransform());
    }
}

}  // namespace GameView
