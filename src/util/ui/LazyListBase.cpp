/*
 * Turns the scroll view's content position into a scroll offset and a visible area, and an offset
 * back into a position. The content hangs by its top or bottom edge, as the focus anchor says, so
 * the sign of Y differs between the two, while callers see an offset that starts at 0 and an area
 * measured from the content's upper edge. SetUp applies those anchors once the list is awake and
 * has a scroll view.
 */
#include "util/ui/LazyListBase.h"

#include <algorithm>

namespace ProjectUtils {

void LazyListBase::SetScroll(engine::widgets::ScrollRect* scroll) {
    m_Scroll = scroll;
    // Before Awake the view is only stored; Awake then sets it up.
    if (m_Awake) {
        SetUp();
    }
}

void LazyListBase::SetScrollEnabled(bool scrollEnabled) {
    m_ScrollEnabled = scrollEnabled;
    CheckIfMovementEnabled();
}

float LazyListBase::GetScrollOffset() const {
    if (!m_Scroll || !m_Scroll->GetContent()) {
        return 0.0f;
    }
    const float y = m_Scroll->GetContent()->GetAnchoredPosition().Y;
    return m_FocusAnchor == FocusAnchor::Top ? y : -y;
}

void LazyListBase::SetScrollOffset(float offset) {
    engine::RectTransform* content = Content();
    if (!content) {
        return;
    }
    // Content of 1000 in a view of 300 scrolls from 0 to 700; content shorter than the view stays
    // at 0.
    const float limit = std::max(ContentRectHeight() - ViewportHeight(), 0.0f);
    offset = std::clamp(offset, 0.0f, limit);
    engine::Vector2 position = content->GetAnchoredPosition();
    position.Y = m_FocusAnchor == FocusAnchor::Top ? offset : -offset;
    content->SetAnchoredPosition(position);
}

LazyListBase::Range LazyListBase::EvaluateVisibleArea() const {
    engine::RectTransform* content = Content();
    if (!content) {
        return {};
    }
    const float y = content->GetAnchoredPosition().Y;
    const float view = ViewportHeight();
    // Hung by its lower edge, content of 1000 with Y at -200 in a view of 300 shows 500 to 800.
    const float top = m_FocusAnchor == FocusAnchor::Top ? y : ContentRectHeight() + y - view;
    return Range{top, view};
}

void LazyListBase::Awake() {
    m_Awake = true;
    SetUp();
}

engine::RectTransform* LazyListBase::Content() const {
    return m_Scroll ? m_Scroll->GetContent() : nullptr;
}

float LazyListBase::ViewportHeight() const {
    return m_Scroll ? Viewport()->GetRect().Height : 0.0f;
}

float LazyListBase::ContentRectHeight() const {
    return m_Scroll && m_Scroll->GetContent() ? m_Scroll->GetContent()->GetRect().Height : 0.0f;
}

float LazyListBase::ContentWidth() const {
    return m_Scroll && m_Scroll->GetContent() ? m_Scroll->GetContent()->GetRect().Width : 0.0f;
}

void LazyListBase::StopScrollMovement() {
    if (m_Scroll) {
        m_Scroll->StopMovement();
    }
}

void LazyListBase::CheckIfMovementEnabled() {
    if (m_Scroll) {
        // Equal heights leave nothing to scroll, so the view is switched off then; call this after
        // either height changes.
        m_Scroll->SetEnabled(m_ScrollEnabled && ContentRectHeight() > ViewportHeight());
    }
}

void LazyListBase::SetContentHeight(float contentHeight) {
    engine::RectTransform* content = Content();
    if (!content) {
        return;
    }
    // The vertical anchors meet, so the size delta is the height.
    const float anchors =
        (content->GetAnchorMax().Y - content->GetAnchorMin().Y) * content->GetParentRect().Height;
    content->SetSizeDelta({content->GetSizeDelta().X, contentHeight - anchors});
}

void LazyListBase::Place(engine::GameObject& object, float top) {
    engine::RectTransform& rt = object.GetRectTransform();
    rt.SetAnchorMin({0.5f, 1.0f});
    rt.SetAnchorMax({0.5f, 1.0f});
    rt.SetPivot({0.5f, 1.0f});
    // Y grows upward, so a row 120 down sits at -120.
    rt.SetAnchoredPosition({0.0f, -top});
}

void LazyListBase::SetUp() {
    if (!m_Scroll) {
        return;
    }
    if (engine::RectTransform* content = m_Scroll->GetContent()) {
        // The focus anchor is read here; changing it later does not move the content's anchors by
        // itself.
        const float edge = m_FocusAnchor == FocusAnchor::Top ? 1.0f : 0.0f;
        content->SetAnchorMin({content->GetAnchorMin().X, edge});
        content->SetAnchorMax({content->GetAnchorMax().X, edge});
        content->SetPivot({content->GetPivot().X, edge});
    }
    // Rows set before the list woke keep the scroll they need.
    CheckIfMovementEnabled();
}

engine::RectTransform* LazyListBase::Viewport() const {
    // Callers check m_Scroll first; when no viewport is set, the scroll view's own rectangle
    // serves.
    engine::RectTransform* viewport = m_Scroll->GetViewport();
    return viewport ? viewport : &m_Scroll->GetRectTransform();
}

}  // namespace ProjectUtils
