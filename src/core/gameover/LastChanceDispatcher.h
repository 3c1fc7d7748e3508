/*
 * Declares the relay that takes its list of shared handlers once, at construction, and passes a
 * timer start, a resurrection or a game over on to all of them.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/gameover/ILastChanceHandler.h"
#include "core/loop/GameOver.h"
#include "di/Deps.h"

namespace GameCore {

// Every bound last-chance handler, in binding order.
class LastChanceDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<ILastChanceHandler>>>;

    explicit LastChanceDispatcher(std::vector<std::shared_ptr<ILastChanceHandler>> handlers);

    void StartTimer();
    void Resurrect();
    void GameOver();

private:
    std::vector<std::shared_ptr<ILastChanceHandler>> m_Handlers;
};

}  // namespace GameCore
