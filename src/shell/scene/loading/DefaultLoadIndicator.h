#pragma once

#include <cstdint>

#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "shell/scene/loading/ILoadIndicator.h"
#include "shell/scene/loading/LoadIndicatorBehaviour.h"

namespace GameView {

// One for the whole game; the overlay shows with the first open request and goes with the last.
class DefaultLoadIndicator final : public ILoadIndicator {
public:
    using Interfaces = di::Types<ILoadIndicator>;

    void Show(bool invisible) override;
    // An unmatched Hide is ignored: the count never goes below zero, so a later Show still shows.
    void Hide() override;

    LoadIndicatorBehaviour* Behaviour() const { return m_Behaviour; }
    // Attaching or detaching leaves the count as it is.
    void SetBehaviour(LoadIndicatorBehaviour* behaviour) { m_Behaviour = behaviour; }
    std::int32_t ShowCounters() const { return m_ShowCounters; }

private:
    LoadIndicatorBehaviour* m_Behaviour = nullptr;
    std::int32_t m_ShowCounters = 0;
};

}  // namespace GameView
