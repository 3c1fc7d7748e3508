#pragma once

#include <memory>
#include <string>

#include "boosters/model/TimerStatus.h"
#include "boosters/views/GameBoosterHintsText.h"
#include "core/speedup/IPopUpHintManager.h"
#include "core/speedup/PopUpHintLocation.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "frame/objects/Injectable.h"

namespace GameBoosters {

// Explains a booster in a pop-up hint: why it waits while the clock is away, else what it does.
class GameBoosterHintBehaviour final : public engine::Behaviour,
                                       public ProjectUtils::Injectable<GameBoosterHintBehaviour> {
public:
    using Inject = di::Deps<GameView::IPopUpHintManager, GameBoosterHintsText>;
    void Init(di::Optional<GameView::IPopUpHintManager> hints, di::Optional<GameBoosterHintsText> texts) {
        m_Hints = std::move(hints);
        m_Texts = std::move(texts);
    }

    // Where the hint points; none shows it on its own.
    engine::RectTransform* Target = nullptr;
    GameView::PopUpHintLocation Location = GameView::PopUpHintLocation::Up;

    void SetBooster(std::string name) { m_Booster = std::move(name); }
    void UpdateStatus(TimerStatus status) { m_Status = status; }
    void ShowHint();

private:
    std::shared_ptr<GameView::IPopUpHintManager> m_Hints;
    std::shared_ptr<const GameBoosterHintsText> m_Texts;
    std::string m_Booster;
    TimerStatus m_Status = TimerStatus::Idle;
};

}  // namespace GameBoosters
