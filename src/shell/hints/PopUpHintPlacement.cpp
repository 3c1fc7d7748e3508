/*
 * Works out the rectangle a hint may fill around or beside a source rectangle. ForSource takes two
 * helpers' results: the area inset by Offset, and the source's centre grown into a span by
 * Extended. For a side location it keeps the extended span across that side and runs from the
 * inset bound to Offset short of the source. The functions hold no state, so they can be called in
 * any order.
 */
#include "shell/hints/PopUpHintPlacement.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"

namespace GameView {

using engine::Rect;
using engine::Vector2;

namespace {

// The span around centre reaching the nearer bound on both sides, widened to at least min; the extra
// goes away from the tighter side.
std::pair<float, float> Span(float centre, float low, float high, float min) {
    const float roomHigh = high - centre;
    const float roomLow = centre - low;
    // The nearer bound limits both sides, which keeps the span symmetric. With bounds 50 to 1030
    // and centre 100, half is 50 and the span is 50 to 150.
    const float half = std::min(roomHigh, roomLow);
    float from = centre - half;
    float to = centre + half;
    if (to - from < min) {
        const float extra = min - (to - from);
        // For a minimum of 360, that span of 100 lacks 260 and becomes 50 to 410. Equal room on
        // both sides also extends upwards, as the comparison is strict.
        if (roomHigh < roomLow) {
            from -= extra;
        } else {
            to += extra;
        }
    }
    return {from, to};
}

}  // namespace

Rect PopUpHintPlacement::FromEdges(float left, float bottom, float right, float top) {
    return {left, bottom, right - left, top - bottom};
}

Rect PopUpHintPlacement::Constraints(Vector2 area) {
    return {Offset, Offset, area.X - 2.0f * Offset, area.Y - 2.0f * Offset};
}

Vector2 PopUpHintPlacement::MinSize(Vector2 area) {
    // Both sizes come from the width; the area's height plays no part.
    return {area.X / 3.0f, area.X / 5.0f};
}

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
    // Reached by a value outside the enumerators, which gets the whole inset area.
    return c;
}

}  // namespace GameView
