/*
 * Drives one hint object that SetHint hands over: translates its text, places it in its parent's
 * area and starts its fade. A Show with a source turns the source's corners into a rectangle of
 * that area, and PopUpHintPlacement picks the hint's rectangle from it. When pinned, the Follow
 * routine repeats the placement each frame until the hint or the source goes. The hint's parts are
 * raw pointers, so calls check m_HintLifetime before they touch them.
 */
#include "shell/hints/PopUpHintManager.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "shell/hints/PopUpHintAnimationBehaviour.h"
#include "shell/hints/PopUpHintPlacement.h"
#include "util/ui/kit/ScreenKit.h"
#include "values/Assert.h"

namespace GameView {

using engine::Rect;
using engine::Vector2;

PopUpHintManager::PopUpHintManager(std::shared_ptr<LocalizationUtils::Localization> localization)
    : m_Localization(std::move(localization)) {
    DebugUtils::Assert::IsNotNull(m_Localization);
}

// Called again, it replaces the earlier hint. The old follower is stopped first, while m_Animation
// still points to the behaviour that runs it.
void PopUpHintManager::SetHint(engine::RectTransform* hint) {
    StopFollowing();
    m_Hint = hint;
    if (!hint) {
        m_Space = nullptr;
        m_Label = nullptr;
        m_Panel = nullptr;
        m_Animation = nullptr;
        m_HintLifetime.reset();
        return;
    }
    engine::GameObject& object = hint->GetGameObject();
    m_HintLifetime = object.GetLifetime();
    // A centred pivot with both anchors at the area's lower-left corner lets PlaceRect use a
    // rectangle's centre as the anchored position and its size as the size delta.
    hint->SetPivot({0.5f, 0.5f});
    hint->SetAnchorMin({0.0f, 0.0f});
    hint->SetAnchorMax({0.0f, 0.0f});
    m_Space = object.GetParent() ? &object.GetParent()->GetRectTransform() : nullptr;
    m_Label = object.GetComponentInChildren<engine::widgets::Text>(true);
    engine::GameObject* labelParent = m_Label ? m_Label->GetGameObject().GetParent() : nullptr;
    // A label directly under the hint has no panel of its own; taking its parent then would make
    // PlaceRect resize the hint itself.
    m_Panel = labelParent && labelParent != &object ? &labelParent->GetRectTransform() : nullptr;
    m_Animation = object.GetComponent<PopUpHintAnimationBehaviour>();
}

// Text without a translation is shown as it stands, so callers may pass either a key or plain
// words.
std::string PopUpHintManager::Translate(const std::string& text) const {
    return m_Localization->Translate(text).value_or(text);
}

// Text and place change even while a fade is running. The fade itself goes on unless
// m_DoNotShowUntilFinish is off, so a late call gets just the time that remains of it.
void PopUpHintManager::Show(const std::string& text, engine::RectTransform* source,
                            PopUpHintLocation location, bool pinToSource) {
    DebugUtils::Assert::IsNotNull(source);
    if (!m_Hint || m_HintLifetime.expired() || !source) {
        return;
    }
    StopFollowing();
    if (m_Label) {
        m_Label->SetText(Translate(text));
    }
    Place(*source, location);
    if (m_Animation) {
        m_Animation->Show();
    }
    // Follow runs on the hint's own behaviour, so it starts only once the fade has made the hint
    // active and no parent keeps it inactive.
    if (pinToSource && m_Animation && m_Hint->GetGameObject().IsActiveInHierarchy()) {
        m_UpdatePositionCoroutine =
            m_Animation->StartRoutine(Follow(source, source->GetGameObject().GetLifetime(), location));
    }
}

// Unlike the Show with a source, this one is dropped whole during a fade that must finish: text
// and place stay. The follower is stopped even then, so a pinned hint remains where it was last
// placed.
void PopUpHintManager::Show(const std::string& text) {
    if (!m_Hint || m_HintLifetime.expired()) {
        return;
    }
    StopFollowing();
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

// The fade deactivates the object when it ends, so the active flag alone tells whether the hint is
// up.
bool PopUpHintManager::IsVisible() const {
    return m_Hint && !m_HintLifetime.expired() && m_Hint->GetGameObject().IsActiveSelf();
}

void PopUpHintManager::Place(engine::RectTransform& source, PopUpHintLocation location) {
    if (!m_Space) {
        return;
    }
    // The source's corners in the area's space; the area's origin is its lower-left corner.
    const std::array<Vector2, 4> corners = source.GetWorldCorners();
    // Two opposite corners are enough for the rectangle; min and max below put them in order
    // should the transforms flip the source.
    Vector2 a = m_Space->InverseTransformPoint(corners[0]);
    Vector2 b = m_Space->InverseTransformPoint(corners[2]);
    const Rect area = m_Space->GetRect();
    // Moves the origin from the area's pivot to its lower-left corner: with area.Min() at (-200,
    // -400), the local point (-100, -50) becomes (100, 350).
    a = a - area.Min();
    b = b - area.Min();
    const Rect rect = PopUpHintPlacement::FromEdges(std::min(a.X, b.X), std::min(a.Y, b.Y),
                                                    std::max(a.X, b.X), std::max(a.Y, b.Y));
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
    // The text is drawn towards the source: a hint to the left of it aligns right, and one above
    // it aligns to the bottom.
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
    if (m_Panel) {
        // Across the hint's width, at the edge the text hugs.
        const float y = vertical == VerticalAlignment::Bottom ? 0.0f
                        : vertical == VerticalAlignment::Top  ? 1.0f
                                                              : 0.5f;
        // Stretched anchors with a zero width delta give the panel the hint's full width, while
        // its height is kept. For Up, y is 0, which puts the panel on the hint's bottom edge, next
        // to the source.
        m_Panel->SetAnchorMin({0.0f, y});
        m_Panel->SetAnchorMax({1.0f, y});
        m_Panel->SetPivot({0.5f, y});
        m_Panel->SetAnchoredPosition({0.0f, 0.0f});
        m_Panel->SetSizeDelta({0.0f, m_Panel->GetSizeDelta().Y});
    }
}

void PopUpHintManager::StopFollowing() {
    if (m_Animation && !m_HintLifetime.expired()) {
        m_Animation->StopRoutine(m_UpdatePositionCoroutine);
    }
    // Dropped even when the hint is already destroyed, so no handle to an old routine is kept.
    m_UpdatePositionCoroutine = {};
}

engine::Routine PopUpHintManager::Follow(engine::RectTransform* source, std::weak_ptr<void> sourceLifetime,
                                         PopUpHintLocation location) {
    // Show has already placed the hint for this frame.
    co_yield engine::NextFrame{};
    while (true) {
        // The lifetime is tested before the source is dereferenced; the order of these conditions
        // matters, as the pointer may outlive its object.
        if (!IsVisible() || sourceLifetime.expired() || source->GetGameObject().IsDestroyed() ||
            !source->GetGameObject().IsActiveInHierarchy()) {
            // Cleared before Hide, whose StopFollowing would otherwise stop this routine while it
            // is still running.
            m_UpdatePositionCoroutine = {};
            Hide();
            co_return;
        }
        Place(*source, location);
        co_yield engine::NextFrame{};
    }
}

}  // namespace GameView
