/*
 * Supplies the value of each named placeholder while a message is formatted; a key other than the
 * name is taken as a sprite name without a check.
 */
#include "tutorial/dialogs/MessageContext.h"

#include <utility>

#include "engine/widgets/text/TextSpan.h"
#include "values/Assert.h"

namespace Tutorial {

MessageContext::MessageContext(std::shared_ptr<const GameView::CharacterState> character)
    : m_Character(std::move(character)) {
    DebugUtils::Assert::IsNotNull(m_Character);
}

std::string MessageContext::GetValue(std::string_view key) const {
    if (key == NameKey) {
        // The name as typed: angle brackets in it are no tags.
        return engine::widgets::EscapeMarkup(m_Character->Name);
    }
    return Image(key);
}

std::string MessageContext::Image(std::string_view sprite) {
    // Two breaks on each side also leave a blank line around a picture placed mid-sentence.
    return "\n\n<sprite name=\"" + std::string(sprite) + "\">\n\n";
}

}  // namespace Tutorial
