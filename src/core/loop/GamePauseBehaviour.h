#pragma once

#include <memory>

#include "core/loop/Ticker.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"

namespace GameView {

// Keeps the game paused while its object is active: every pause it takes is matched by one resume.
// Dialogs that must not let days pass while they are read carry it.
class GamePauseBehaviour final : public engine::Behaviour,
                                 public ProjectUtils::Injectable<GamePauseBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Ticker>>;
    void Init(di::Optional<Ticker> ticker) { m_Ticker = std::move(ticker); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DoPause();

    std::shared_ptr<Ticker> m_Ticker;
    bool m_Started = false;
    bool m_Paused = false;
};

}  // namespace GameView
