/*
 * Writes the unlock message of one game into a label. The text needs a formatter, a label and a
 * game name, which may arrive in different orders, so both Set and Start try to write it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "minigames/hub/UnlockMessageFormatter.h"

namespace MiniGames {

// A locked screen's text of what opens its game.
class MiniGamesUnlockMessageFormatterBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<MiniGamesUnlockMessageFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<UnlockMessageFormatter>>;
    void Init(di::Optional<UnlockMessageFormatter> formatter) { m_Formatter = std::move(formatter); }

    engine::widgets::Text* Label = nullptr;

    void Set(std::string_view game) {
        // Copied into a string, so the caller's view need not outlive the call.
        m_Game = game;
        UpdateText();
    }

protected:
    void Start() override { UpdateText(); }

private:
    void UpdateText() {
        // Until all three are there the label keeps the text it has.
        if (m_Formatter && Label && !m_Game.empty()) {
            Label->SetText(m_Formatter->GetMessage(m_Game));
        }
    }

    std::shared_ptr<const UnlockMessageFormatter> m_Formatter;
    std::string m_Game;
};

}  // namespace MiniGames
