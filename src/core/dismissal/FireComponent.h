#pragma once

#include <memory>

#include "core/dismissal/FireState.h"
#include "core/dismissal/IFireProcessor.h"
#include "core/loop/GameLoop.h"

namespace GameCore {

// The day component of dismissal: counts month starts with a dependency missing and dismisses
// the character once the count passes the safe periods.
class FireComponent final : public GameLoop::IComponent {
public:
    FireComponent(std::shared_ptr<FireState> state, std::shared_ptr<IFireProcessor> fireProcessor);

    void NextDay(Calendar& calendar) override;

private:
    std::shared_ptr<FireState> m_State;
    std::shared_ptr<IFireProcessor> m_FireProcessor;
};

}  // namespace GameCore
