/*
 * Builds a sequence's timeline by adding items to its core. Each method first asks Editable for a
 * core that may still change, and those taking a tween then ask Nestable whether it may go in. A
 * refusal logs an error and leaves the timeline as it was, and the methods return the sequence
 * either way, so a chain carries on past it. Items stay in the order they were added, not sorted
 * by time.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine::tween {

using detail::SequenceCore;
using detail::TweenCore;

namespace {

// The sequence when it can still take additions; null with a log line otherwise.
SequenceCore* Editable(const std::weak_ptr<TweenCore>& handle) {
    // The cast is unchecked, so the handle must refer to a SequenceCore.
    auto core = std::static_pointer_cast<SequenceCore>(handle.lock());
    if (!core || core->Killed) {
        Log::Error("Nothing can be added to a sequence that is no longer active");
        return nullptr;
    }
    // Asks the root, because a nested sequence is already fixed once the outermost one plays.
    if (core->Root().Started) {
        Log::Error("Nothing can be added to a sequence once it has started");
        return nullptr;
    }
    // The local shared pointer ends here, so the result is valid only while another owner keeps
    // the core.
    return core.get();
}

// The tween when it can go into sequence; null with a log line otherwise.
std::shared_ptr<TweenCore> Nestable(SequenceCore& sequence, const Tween& tween) {
    auto core = tween.GetCore();
    if (!core || core->Killed) {
        Log::Error("A tween that is no longer active cannot go into a sequence");
        return nullptr;
    }
    if (core->Parent) {
        Log::Error("A tween can be in one sequence only");
        return nullptr;
    }
    if (core->Started) {
        Log::Error("A tween that has started cannot go into a sequence");
        return nullptr;
    }
    // Walks from the sequence up through its parents, so putting an outer sequence into one nested
    // inside it is refused as well as putting it into itself.
    for (TweenCore* up = &sequence; up; up = up->Parent) {
        if (up == core.get()) {
            Log::Error("A sequence cannot go into itself");
            return nullptr;
        }
    }
    // Logged like a refusal, yet the tween does go in, cut to one loop so that the timeline has an
    // end.
    if (core->IsEndless()) {
        Log::Error("An endless tween cannot go into a sequence; it runs one loop there");
        core->Loops = 1;
    }
    return core;
}

// Only tweens move LastStart, so a Join after an interval or a callback still lines up with the
// tween before it. Duration never shrinks: a tween of 0.5 inserted at 0.25 leaves a timeline of
// 2.5 unchanged.
void Place(SequenceCore& sequence, float start, std::shared_ptr<TweenCore> nested) {
    nested->Parent = &sequence;
    const double end = start + nested->Span();
    sequence.Duration = std::max(sequence.Duration, static_cast<float>(end));
    sequence.LastStart = start;
    sequence.Items.push_back({start, std::move(nested), {}});
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceCore* sequence = Editable(m_Core)) {
        if (auto nested = Nestable(*sequence, tween)) {
            Place(*sequence, sequence->Duration, std::move(nested));
        }
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* sequence = Editable(m_Core)) {
        if (auto nested = Nestable(*sequence, tween)) {
            Place(*sequence, sequence->LastStart, std::move(nested));
        }
    }
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (SequenceCore* sequence = Editable(m_Core)) {
        if (auto nested = Nestable(*sequence, tween)) {
            Place(*sequence, std::max(0.0f, time), std::move(nested));
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* sequence = Editable(m_Core)) {
        // Adds no item, only empty time; a negative interval adds nothing.
        sequence->Duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* sequence = Editable(m_Core)) {
        sequence->Items.push_back({sequence->Duration, nullptr, std::move(callback)});
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (SequenceCore* sequence = Editable(m_Core)) {
        time = std::max(0.0f, time);
        // Extends the timeline to a callback placed past its end, as playback goes no further than
        // Duration.
        sequence->Duration = std::max(sequence->Duration, time);
        sequence->Items.push_back({time, nullptr, std::move(callback)});
    }
    return *this;
}

}  // namespace engine::tween
