#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/CharacterState.h"
#include "di/Deps.h"

namespace Tutorial {

// What the named placeholders of tutorial messages stand for: "Name" is the character's name,
// any other name the inline picture of that name on a line of its own.
class MessageContext {
public:
    static constexpr std::string_view NameKey = "Name";
    using Inject = di::Deps<GameView::CharacterState>;
    explicit MessageContext(std::shared_ptr<const GameView::CharacterState> character);

    std::string GetValue(std::string_view key) const;
    static std::string Image(std::string_view sprite);

private:
    std::shared_ptr<const GameView::CharacterState> m_Character;
};

}  // namespace Tutorial
