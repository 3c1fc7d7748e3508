#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine::tween::detail {

void Invoke(const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    try {
        auto copy = callback;  // the callback may replace itself
        copy();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

double TweenCore::Span() const {
    if (IsEndless()) {
        return std::numeric_limits<double>::infinity();
    }
    return Delay + static_cast<double>(Loops) * LoopDuration();
}

TweenCore& TweenCore::Root() {
    TweenCore* core = this;
    while (core->Parent) {
        core = core->Parent;
    }
    return *core;
}

bool TweenCore::IsStopping() const {
    const TweenCore& root = const_cast<TweenCore*>(this)->Root();
    return root.Killed || root.Requested != Stop::None;
}

bool TweenCore::LinksAlive() const {
    if (!Linked) {
        return true;
    }
    if (LinkLifetime.expired()) {
        return false;
    }
    return !LinkObject || !LinkObject->IsDestroyed();
}

bool TweenCore::Touches(const void* target) const {
    return target && (Target == target || LinkObject == target);
}

bool TweenCore::Seek(double time) {
    if (IsStopping()) {
        return false;
    }
    Time = time;
    if (!Started) {
        if (time < Delay) {
            return true;
        }
        Started = true;
        if (IsEndless() && LoopDuration() <= 0.0f) {
            Log::Warning("An endless tween that lasts no time runs once");
            Loops = 1;
        }
        Startup();
        Invoke(OnStart);
        if (IsStopping()) {
            return false;
        }
    }

    const float duration = LoopDuration();
    const double played = std::max(0.0, time - Delay);
    const double total = Span() - Delay;
    const bool atEnd = !IsEndless() && played >= total;
    std::int64_t loop = 0;
    float local = 0.0f;
    if (duration <= 0.0f || atEnd) {
        loop = IsEndless() ? 0 : Loops - 1;
        local = duration;
    } else {
        double whole = std::floor(played / duration);
        // A frame that lands on the seam of two loops shows the end of the first.
        if (whole > 0.0 && played == whole * duration) {
            whole -= 1.0;
        }
        loop = static_cast<std::int64_t>(whole);
        local = static_cast<float>(played - whole * duration);
    }
    const bool backwards = LoopKind == LoopType::Yoyo && loop % 2 == 1;
    // Loops are told apart by parity and change only; an endless count may wrap.
    Apply(static_cast<int>(loop % (1 << 30)), backwards ? duration - local : local);
    if (IsStopping()) {
        return false;
    }
    Invoke(OnUpdate);
    if (IsStopping()) {
        return false;
    }
    if (atEnd && !Completed) {
        Completed = true;
        Invoke(OnComplete);
    } else if (!atEnd) {
        Completed = false;
    }
    return !IsStopping();
}

void ValueCore::Startup() {
    if (Capture) {
        Capture();
    }
}

void ValueCore::Apply(int, float position) {
    const float t = Duration > 0.0f ? position / Duration : 1.0f;
    if (Write) {
        Write(Evaluate(Ease, t));
    }
}

void ValueCore::Rewind() {
    Completed = false;
    if (Started && Write) {
        Write(Evaluate(Ease, 0.0f));
    }
}

void SequenceCore::Apply(int loop, float position) {
    const float at = Duration > 0.0f ? Evaluate(Ease, position / Duration) * Duration : 0.0f;
    if (loop != m_LastLoop) {
        // Play out the loop that ended, then turn around or start over.
        const bool lastBackwards = LoopKind == LoopType::Yoyo && m_LastLoop % 2 == 1;
        if (!MoveTo(lastBackwards ? 0.0f : Duration)) {
            return;
        }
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
            const bool crossed = forward ? (m_Last < item.Start && item.Start <= position)
                                         : (position <= item.Start && item.Start < m_Last);
            if (crossed) {
                Invoke(item.Callback);
            }
            return !IsStopping();
        }
        TweenCore& nested = *item.Nested;
        const double end = item.Start + nested.Span();
        if (forward) {
            if (position < item.Start || m_Last >= end) {
                return true;
            }
        } else if (m_Last <= item.Start || position >= end) {
            return true;
        }
        const double time = std::clamp(static_cast<double>(position) - item.Start, 0.0, nested.Span());
        return nested.Seek(time);
    };
    const std::size_t count = Items.size();
    for (std::size_t i = 0; i < count; ++i) {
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
            item.Nested->Killed = true;
            item.Nested->KillNested();
            Invoke(item.Nested->OnKill);
        }
    }
}

}  // namespace engine::tween::detail
