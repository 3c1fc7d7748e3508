/*
 * Plays a timeline by moving one position along it and passing the move on to nested tweens and
 * callbacks. Apply turns loop and position into moves, and MoveTo compares the new position with
 * m_Last to find what was crossed. A false result means playback must stop at once. The queries
 * and KillNested extend the base behaviour to everything nested.
 */
#include "engine/tween/SequenceCore.h"

namespace engine::tween::detail {

void SequenceCore::Apply(int loop, float position) {
    // An empty timeline stays at 0 instead of dividing by zero.
    const float at = Duration > 0.0f ? Evaluate(Ease, position / Duration) * Duration : 0.0f;
    if (loop != m_LastLoop) {
        // Play out the loop that ended, then turn around or start over.
        const bool lastBackwards = LoopKind == LoopType::Yoyo && m_LastLoop % 2 == 1;
        if (!MoveTo(lastBackwards ? 0.0f : Duration)) {
            return;
        }
        // Restart needs the rewind so that callbacks are crossed again; a Yoyo loop turns around
        // from where it stands.
        if (LoopKind == LoopType::Restart) {
            RewindItems();
        }
        m_LastLoop = loop;
    }
    MoveTo(at);
}

bool SequenceCore::MoveTo(float position) {
    const bool forward = position >= m_Last;
    auto visit = [&](Item& item) {
        if (item.Callback) {
            // Leaves out the old position and includes the new one, so a callback fires once per
            // pass: at 0.75 it fires on the move from 0.5 to 0.75, not on the next to 1.0.
            const bool crossed = forward ? (m_Last < item.Start && item.Start <= position)
                                         : (position <= item.Start && item.Start < m_Last);
            if (crossed) {
                Invoke(item.Callback);
            }
            // The callback may have killed this sequence.
            return !IsStopping();
        }
        TweenCore& nested = *item.Nested;
        const double end = item.Start + nested.Span();
        if (forward) {
            // Skips tweens not reached yet or already finished before this move.
            if (position < item.Start || m_Last >= end) {
                return true;
            }
        } else if (m_Last <= item.Start || position >= end) {
            return true;
        }
        // A move past the end is cut to the span, so the tween lands on its last value.
        const double time = std::clamp(static_cast<double>(position) - item.Start, 0.0, nested.Span());
        return nested.Seek(time);
    };
    const std::size_t count = Items.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Backwards, the items are visited in reverse.
        if (!visit(Items[forward ? i : count - 1 - i])) {
            return false;
        }
    }
    m_Last = position;
    return true;
}

void SequenceCore::Rewind() {
    RewindItems();
    m_LastLoop = 0;
    Completed = false;
}

void SequenceCore::RewindItems() {
    // Latest first, so that what starts earliest leaves its start value.
    for (auto it = Items.rbegin(); it != Items.rend(); ++it) {
        if (it->Nested && it->Nested->Started) {
            it->Nested->Rewind();
        }
    }
    // Below 0, so the next move also crosses callbacks placed at 0.
    m_Last = -1.0f;
}

bool SequenceCore::LinksAlive() const {
    if (!TweenCore::LinksAlive()) {
        return false;
    }
    for (const Item& item : Items) {
        if (item.Nested && !item.Nested->LinksAlive()) {
            return false;
        }
    }
    return true;
}

// A nested target counts as the sequence's own, so a kill by target takes the whole sequence.
bool SequenceCore::Touches(const void* target) const {
    if (TweenCore::Touches(target)) {
        return true;
    }
    for (const Item& item : Items) {
        if (item.Nested && item.Nested->Touches(target)) {
            return true;
        }
    }
    return false;
}

bool SequenceCore::HasId(const std::string& id) const {
    if (TweenCore::HasId(id)) {
        return true;
    }
    for (const Item& item : Items) {
        if (item.Nested && item.Nested->HasId(id)) {
            return true;
        }
    }
    return false;
}

void SequenceCore::KillNested() {
    for (const Item& item : Items) {
        if (item.Nested && !item.Nested->Killed) {
            // Set before any callback runs, so a kill made from inside one skips this tween.
            item.Nested->Killed = true;
            item.Nested->KillNested();
            Invoke(item.Nested->OnKill);
        }
    }
}

}  // namespace engine::tween::detail
