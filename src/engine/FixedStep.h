#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

// Calls its listeners once per fixed step of scaled time, as many steps as each frame holds, so
// motion does not depend on the frame rate.
class FixedStep final : public Behaviour {
public:
    static constexpr float DefaultStep = 0.02f;
    using Listener = std::function<void(float step)>;
    using ListenerId = int;

    ListenerId Add(Listener listener);
    // Safe from inside a listener: the removed one is not called again.
    void Remove(ListenerId id);
    bool Has(ListenerId id) const;

    float GetStep() const { return m_Step; }
    // Non-positive steps are ignored.
    void SetStep(float seconds);

protected:
    void Update(float deltaTime) override;

private:
    struct Entry {
        ListenerId Id;
        Listener Call;
    };
    std::vector<Entry> m_Listeners;
    float m_Step = DefaultStep;
    float m_Accumulated = 0.0f;
    ListenerId m_NextId = 1;
};

}  // namespace engine
