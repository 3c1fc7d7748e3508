#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "tutorial/dialogs/DialogName.h"
#include "tutorial/dialogs/MessageContext.h"
#include "util/localization/Localization.h"
#include "util/text/FormatArg.h"

namespace Tutorial {

using MessageArgs = std::vector<TextUtils::FormatArg>;

// The text of a tutorial message: the translation of "Tutorial/" + its name, with numbered
// placeholders from the arguments or, without arguments, named ones from the message context.
class TutorialMessageBehaviour final : public engine::Behaviour,
                                       public ProjectUtils::Injectable<TutorialMessageBehaviour> {
public:
    static constexpr std::string_view KeyPrefix = "Tutorial/";
    using Inject = di::Deps<MessageContext, LocalizationUtils::Localization>;
    void Init(std::shared_ptr<const MessageContext> context,
              std::shared_ptr<const LocalizationUtils::Localization> localization);

    // Wired by the template to the label that shows it.
    engine::Event<std::string> OnTextChanged;

    void SetText(std::string message, std::optional<MessageArgs> args);
    void UpdateText();
    // Empty when the key has no text.
    std::string GetText() const;

private:
    std::shared_ptr<const MessageContext> m_Context;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::string m_Message;
    std::optional<MessageArgs> m_Args;
};

// A speech bubble: its message and the action its continue control runs.
class TutorialDialogPanelBehaviour final : public engine::Behaviour {
public:
    TutorialMessageBehaviour* Message = nullptr;

    void SetMessage(std::string message, std::optional<MessageArgs> args);
    void SetInteractable(std::function<void()> completionHandler) {
        m_Completion = std::move(completionHandler);
    }
    // Called by the continue control.
    void Done();

private:
    std::function<void()> m_Completion;
};

// Which side of the screen a bubble leans to.
class TutorialDialogOrientationBehaviour final : public engine::Behaviour {
public:
    DialogOrientation Orientation = DialogOrientation::Default;
};

}  // namespace Tutorial
