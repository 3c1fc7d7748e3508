#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween::detail {

class SequenceCore final : public TweenCore {
public:
    struct Item {
        float Start = 0.0f;
        std::shared_ptr<TweenCore> Nested;  // or a callback
        std::function<void()> Callback;
    };

    SequenceCore() { Ease = tween::Ease::Linear; }

    std::vector<Item> Items;
    float Duration = 0.0f;
    float LastStart = 0.0f;  // where a join goes

    float LoopDuration() const override { return Duration; }
    void Rewind() override;
    bool LinksAlive() const override;
    bool Touches(const void* target) const override;
    bool HasId(const std::string& id) const override;
    void KillNested() override;

protected:
    void Startup() override {}
    void Apply(int loop, float position) override;

private:
    bool MoveTo(float position);
    void RewindItems();

    float m_Last = -1.0f;  // the position it was moved to last; before the start at first
    int m_LastLoop = 0;
};

}  // namespace engine::tween::detail
