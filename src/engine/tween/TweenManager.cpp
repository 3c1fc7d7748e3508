/*
 * Owns the playing tweens and moves them once per engine frame. To, Create and CreateSequence add
 * cores to one list, and Update advances each core that has no parent and hands it to Finish when
 * it ends, loses its linked object or was asked to stop. Callbacks may add or kill tweens in the
 * middle of this, so two guards matter: Seeking on a core postpones its finish, and the m_Updating
 * depth postpones removal from the list. Handles and waiters hold weak references only.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ValueCore.h"

namespace engine::tween {

using detail::TweenCore;

namespace {

constexpr std::uint64_t DefaultRandomSeed = 0x5eed;

// Ties a typed getter, setter and blend to an untyped core. The start value lives in shared state
// because Capture stores it and Write reads it later.
template <class T>
std::shared_ptr<detail::ValueCore> MakeValueCore(std::function<T()> getter, std::function<void(T)> setter,
                                                 float duration,
                                                 std::function<T(const T& from, float t)> blend) {
    struct State {
        T From{};
    };
    auto state = std::make_shared<State>();
    auto core = std::make_shared<detail::ValueCore>();
    core->Duration = std::max(0.0f, duration);
    core->Capture = [state, getter] { state->From = getter(); };
    core->Write = [state, setter, blend](float t) { setter(blend(state->From, t)); };
    return core;
}

// Rounded and clamped before narrowing, since an overshooting ease leaves the byte range: 0 to 255
// at t = 1.1 gives 280.5, which must become 255 and not wrap around.
std::uint8_t BlendChannel(std::uint8_t from, std::uint8_t to, float t) {
    const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

TweenManager::TweenManager(Engine& engine) : m_Engine(engine) {
    // A fixed seed makes each run draw the same numbers until SetRandomSource supplies another
    // source.
    auto generator = std::make_shared<std::mt19937_64>(DefaultRandomSeed);
    m_Random = [generator] { return (*generator)(); };
    m_TickerId = m_Engine.AddFrameTicker([this](const Time& time) { Update(time); });
}

TweenManager::~TweenManager() {
    // The ticker captured this manager, so it must not outlive it.
    m_Engine.RemoveFrameTicker(m_TickerId);
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
    core->Manager = this;
    m_Tweens.push_back(core);
    return Tween(core);
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration) {
    return Add(MakeValueCore<float>(std::move(getter), std::move(setter), duration,
                                    [end](const float& from, float t) { return from + (end - from) * t; }));
}

Tween TweenManager::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                       float duration) {
    return Add(
        MakeValueCore<Vector2>(std::move(getter), std::move(setter), duration,
                               [end](const Vector2& from, float t) { return from + (end - from) * t; }));
}

Tween TweenManager::To(std::function<Rgba()> getter, std::function<void(Rgba)> setter, Rgba end,
                       float duration) {
    return Add(
        MakeValueCore<Rgba>(std::move(getter), std::move(setter), duration, [end](const Rgba& from, float t) {
            return Rgba{BlendChannel(from.R, end.R, t), BlendChannel(from.G, end.G, t),
                        BlendChannel(from.B, end.B, t), BlendChannel(from.A, end.A, t)};
        }));
}

Tween TweenManager::Create(float duration, std::function<void()> capture, std::function<void(float)> write) {
    auto core = std::make_shared<detail::ValueCore>();
    // A negative duration is treated as zero.
    core->Duration = std::max(0.0f, duration);
    core->Capture = std::move(capture);
    core->Write = std::move(write);
    return Add(std::move(core));
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    core->Manager = this;
    m_Tweens.push_back(core);
    return Sequence(core);
}

void TweenManager::Update(const Time& time) {
    // While this is above zero Compact leaves the list alone, so the indexes below stay valid when
    // a callback kills something. It is a depth and not a flag because kills can nest inside an
    // update.
    ++m_Updating;
    // What callbacks add during the frame starts on the next one.
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback that adds a tween can reallocate the list.
        std::shared_ptr<TweenCore> core = m_Tweens[i];
        if (core->Killed || core->Parent) {
            continue;
        }
        // Checked right before the move and not once per frame, because a tween earlier in this
        // loop may have destroyed the object.
        if (!core->LinksAlive()) {
            Finish(core, false);
            continue;
        }
        const float delta = core->IgnoreTimeScale ? time.GetUnscaledDeltaTime() : time.GetDeltaTime();
        // A paused clock leaves started tweens alone, but one that has not started still gets its
        // Seek, so without a delay it shows its start even then.
        if (delta <= 0.0f && core->Started) {
            continue;
        }
        core->Seeking = true;
        try {
            core->Seek(core->Time + delta);
        } catch (...) {
            Log::Exception(std::current_exception());
            // After an exception the tween is killed, unless a callback had already asked for a
            // stop of its own.
            if (core->Requested == TweenCore::Stop::None) {
                core->Requested = TweenCore::Stop::Kill;
            }
        }
        core->Seeking = false;
        // Both marks are cleared before Finish: with Seeking set it would only postpone again, and
        // with a request pending its Seek would return at once.
        const TweenCore::Stop requested = std::exchange(core->Requested, TweenCore::Stop::None);
        if (requested != TweenCore::Stop::None) {
            Finish(core, requested == TweenCore::Stop::Complete);
        } else if (core->Completed) {
            // The end value and OnComplete are already done, so this just retires the tween and
            // runs OnKill.
            Finish(core, false);
        }
    }
    --m_Updating;
    Compact();
}

void TweenManager::Compact() {
    if (m_Updating == 0) {
        std::erase_if(m_Tweens, [](const auto& core) { return core->Killed || core->Parent; });
    }
}

// Ends a tween once, optionally moving it to its end first. A call from inside the tween's own
// callbacks is only noted in Requested, and the code that started the move carries it out
// afterwards.
void TweenManager::Finish(const std::shared_ptr<TweenCore>& core, bool complete) {
    if (core->Killed) {
        return;
    }
    if (core->Seeking) {
        // A request to complete replaces a plain kill, but not the other way round.
        if (complete || core->Requested == TweenCore::Stop::None) {
            core->Requested = complete ? TweenCore::Stop::Complete : TweenCore::Stop::Kill;
        }
        return;
    }
    // With the linked object gone the jump to the end is skipped, as it would write to that
    // object.
    if (complete && !core->Completed && core->LinksAlive()) {
        if (core->IsEndless()) {
            // The end of the loop it is in.
            const float duration = core->LoopDuration();
            const double played = std::max(0.0, core->Time - core->Delay);
            // Loops of 2 seconds with 5 played give floor(2.5) + 1 = 3, so the tween ends at 6
            // seconds. The cap below keeps the count within an int.
            const double loops = core->Started && duration > 0.0f ? std::floor(played / duration) + 1.0 : 1.0;
            core->Loops = static_cast<int>(std::min(loops, 1.0e9));
        }
        core->Seeking = true;
        try {
            core->Seek(core->Span());
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        core->Seeking = false;
        // Whatever callbacks asked for during the jump is dropped, since the tween is killed next
        // anyway.
        core->Requested = TweenCore::Stop::None;
    }
    // Set before OnKill runs, so a callback that kills the same tween again returns at once.
    core->Killed = true;
    core->KillNested();
    detail::Invoke(core->OnKill);
    Compact();
}

// Collects the matches before finishing them, because Finish runs callbacks that may change the
// list. The count includes tweens whose stop is only postponed.
template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    std::vector<std::shared_ptr<TweenCore>> matching;
    for (const auto& core : m_Tweens) {
        if (!core->Killed && !core->Parent && match(*core)) {
            matching.push_back(core);
        }
    }
    int killed = 0;
    ++m_Updating;
    for (const auto& core : matching) {
        // A callback of an earlier match may have killed this one already; it is then not counted.
        if (!core->Killed) {
            Finish(core, complete);
            ++killed;
        }
    }
    --m_Updating;
    Compact();
    return killed;
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) {
        return 0;
    }
    return KillWhere([target](const TweenCore& core) { return core.Touches(target); }, complete);
}

int TweenManager::KillById(const std::string& id, bool complete) {
    return KillWhere([&id](const TweenCore& core) { return core.HasId(id); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const void* target) const {
    return target && std::any_of(m_Tweens.begin(), m_Tweens.end(), [target](const auto& core) {
               return !core->Killed && !core->Parent && core->Touches(target);
           });
}

int TweenManager::GetActiveCount() const {
    return static_cast<int>(std::count_if(m_Tweens.begin(), m_Tweens.end(),
                                          [](const auto& core) { return !core->Killed && !core->Parent; }));
}

void TweenManager::SetRandomSource(std::function<std::uint64_t()> random) {
    // An empty function is ignored and the current source stays in use.
    if (random) {
        m_Random = std::move(random);
    }
}

// The source has to fill all 64 bits: one that returns only numbers below 2^40 would give 0 each
// time.
float TweenManager::NextRandom() {
    // The top 24 bits: every value exact in a float, and 1 never reached.
    return static_cast<float>(m_Random() >> 40) / static_cast<float>(1u << 24);
}

namespace detail {

void Kill(const std::shared_ptr<TweenCore>& core, bool complete) {
    if (core->Killed) {
        return;
    }
    // A nested tween shares the fate of its sequence, so the request is refused with a warning
    // instead of leaving a gap in the sequence's timeline.
    if (core->Parent) {
        Log::Warning("A tween inside a sequence is killed with its sequence only");
        return;
    }
    if (core->Manager) {
        core->Manager->Finish(core, complete);
    }
}

void Link(TweenCore& core, const GameObject& object) {
    core.Linked = true;
    core.LinkObject = &object;
    // Kept beside the raw pointer so that LinksAlive can tell whether the pointer may still be
    // used.
    core.LinkLifetime = object.GetLifetime();
}

namespace {

// Lets game code wait for a tween without keeping it alive. A tween that ran to its end and one
// that was killed early both count as done, since either way Finish marks it killed.
class TweenCompletion final : public AsyncOperation {
public:
    explicit TweenCompletion(std::weak_ptr<TweenCore> core) : m_Core(std::move(core)) {}

    bool IsDone() const override {
        auto core = m_Core.lock();
        return !core || core->Killed;
    }
    float GetProgress() const override {
        auto core = m_Core.lock();
        if (!core || core->Killed) {
            return 1.0f;
        }
        const double span = core->Span();
        // The delay counts as part of the span: 1 second into a delay of 1 plus 3 seconds of play
        // is 0.25. An endless tween has no fraction and reports 0 until it is killed.
        return std::isfinite(span) && span > 0.0 ? static_cast<float>(std::min(1.0, core->Time / span))
                                                 : 0.0f;
    }

private:
    std::weak_ptr<TweenCore> m_Core;
};

}  // namespace

std::shared_ptr<AsyncOperation> WaitFor(std::weak_ptr<TweenCore> core) {
    return std::make_shared<TweenCompletion>(std::move(core));
}

}  // namespace detail
}  // namespace engine::tween
