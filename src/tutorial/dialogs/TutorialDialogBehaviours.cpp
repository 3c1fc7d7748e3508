/*
 * Turns a message name into shown text and a tap into a callback. The panel passes name and
 * arguments to its message behaviour, which stores them, formats the translation and sends the
 * result to its listeners; UpdateText can repeat that from the stored values.
 */
#include "tutorial/dialogs/TutorialDialogBehaviours.h"

#include <span>
#include <utility>

#include "engine/Log.h"

namespace Tutorial {

void TutorialMessageBehaviour::Init(std::shared_ptr<const MessageContext> context,
                                    std::shared_ptr<const LocalizationUtils::Localization> localization) {
    m_Context = std::move(context);
    m_Localization = std::move(localization);
}

void TutorialMessageBehaviour::SetText(std::string message, std::optional<MessageArgs> args) {
    m_Message = std::move(message);
    m_Args = std::move(args);
    UpdateText();
}

void TutorialMessageBehaviour::UpdateText() {
    OnTextChanged.Invoke(GetText());
}

std::string TutorialMessageBehaviour::GetText() const {
    // Before Init there is no localization, and the text is empty.
    if (!m_Localization) {
        return {};
    }
    // The message "BankIntro1" is looked up as "Tutorial/BankIntro1".
    const std::string key = std::string(KeyPrefix) + m_Message;
    try {
        std::optional<std::string> text;
        // An empty argument list still counts as arguments: only nullopt turns to the named
        // placeholders.
        if (m_Args) {
            text = m_Localization->Format(key, std::span<const TextUtils::FormatArg>(*m_Args));
        } else {
            const MessageContext* context = m_Context.get();
            text = m_Localization->Format(key, [context](std::string_view name) -> TextUtils::FormatArg {
                return context ? TextUtils::FormatArg(context->GetValue(name)) : TextUtils::FormatArg();
            });
        }
        return text.value_or(std::string());
    } catch (const std::exception& e) {
        // A broken translation shows nothing rather than stopping the stage.
        engine::Log::Error("The tutorial message " + key + " could not be formatted: " + e.what());
        return {};
    }
}

void TutorialDialogPanelBehaviour::SetMessage(std::string message, std::optional<MessageArgs> args) {
    if (Message) {
        Message->SetText(std::move(message), std::move(args));
    }
}

void TutorialDialogPanelBehaviour::Done() {
    // A tap before SetInteractable does nothing. The handler is not cleared, so a second tap calls
    // it again.
    if (m_Completion) {
        m_Completion();
    }
}

}  // namespace Tutorial
