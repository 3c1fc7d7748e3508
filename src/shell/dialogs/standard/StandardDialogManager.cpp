/*
 * Opens confirmation and information dialogs from named settings and passes the player's answer to
 * the caller's handler. The constructor completes each setting from the defaults and indexes it by
 * name. A request then looks up its settings, opens the panel through the shared DialogManager and
 * writes the texts, taking the caller's argument first and the setting's value second. The handler
 * is attached last, to the panel just opened. Overloads that take an enum turn it into a settings
 * name and pass on to those that take text.
 */
#include "shell/dialogs/standard/StandardDialogManager.h"

#include <stdexcept>
#include <utility>

#include "shell/dialogs/standard/ConfirmDialogSettings.h"
#include "shell/dialogs/standard/DialogConfirmationBehaviour.h"
#include "shell/dialogs/standard/DialogInfoBehaviour.h"
#include "shell/dialogs/standard/InfoDialogSettings.h"
#include "values/Assert.h"

namespace GameView {

namespace {

// Works on a copy of each setting, so the shared objects passed in stay as they are and later
// changes to them do not reach the map. The std::less<> comparator lets find() take a string_view
// without building a string.
template <class TSettings>
std::map<std::string, TSettings, std::less<>> ByName(const TSettings& defaults,
                                                     const std::vector<std::shared_ptr<TSettings>>& list) {
    std::map<std::string, TSettings, std::less<>> byName;
    for (const auto& settings : list) {
        // Null entries in the list are skipped.
        if (!settings) {
            continue;
        }
        TSettings filled = *settings;
        filled.Fill(defaults);
        // emplace keeps the first entry and reports false for a repeated name, so a second "Sell"
        // throws out of the constructor instead of being silently ignored.
        if (!byName.emplace(filled.Name, filled).second) {
            throw std::invalid_argument("Two dialog settings are named \"" + filled.Name + "\"");
        }
    }
    return byName;
}

}  // namespace

StandardDialogManager::StandardDialogManager(
    std::shared_ptr<DialogManager> dialogManager,
    std::shared_ptr<LocalizationUtils::Localization> localization, ConfirmDialogSettings defaultConfirmDialog,
    std::vector<std::shared_ptr<ConfirmDialogSettings>> confirmDialogs, InfoDialogSettings defaultInfoDialog,
    std::vector<std::shared_ptr<InfoDialogSettings>> infoDialogs)
    : m_DialogManager(std::move(dialogManager)),
      m_Localization(std::move(localization)),
      m_DefaultConfirmDialog(std::move(defaultConfirmDialog)),
      m_DefaultInfoDialog(std::move(defaultInfoDialog)) {
    // The defaults are checked before ByName uses them: a setting filled from a full default has
    // no unset field left. The localization is not required, since TranslateIfNeeded works without
    // one.
    DebugUtils::Assert::IsTrue(m_DialogManager != nullptr);
    DebugUtils::Assert::IsTrue(m_DefaultConfirmDialog.IsFull());
    DebugUtils::Assert::IsTrue(m_DefaultInfoDialog.IsFull());
    m_ConfirmDialogs = ByName(m_DefaultConfirmDialog, confirmDialogs);
    m_InfoDialogs = ByName(m_DefaultInfoDialog, infoDialogs);
}

// The reference points into this object, either at a map entry or at the default member, so it
// must not outlive the manager. A name without an entry, even "Default", ends at the default
// member.
const ConfirmDialogSettings& StandardDialogManager::GetConfirmSettings(std::string_view name) const {
    auto it = m_ConfirmDialogs.find(name);
    return it == m_ConfirmDialogs.end() ? m_DefaultConfirmDialog : it->second;
}

const InfoDialogSettings& StandardDialogManager::GetInfoSettings(std::string_view name) const {
    auto it = m_InfoDialogs.find(name);
    return it == m_InfoDialogs.end() ? m_DefaultInfoDialog : it->second;
}

// Whether a text is a key is found out by trying it: "GUI/Ok" has a translation and becomes "OK",
// while "Stay" has none and comes back unchanged.
std::string StandardDialogManager::TranslateIfNeeded(const std::string& text) const {
    if (m_Localization && !text.empty()) {
        if (std::optional<std::string> translation = m_Localization->Translate(text)) {
            return *translation;
        }
    }
    return text;
}

DialogConfirmationBehaviour* StandardDialogManager::CreateConfirmationDialog(const DialogText& dialogName,
                                                                             const DialogText& title,
                                                                             const DialogText& msg,
                                                                             const DialogText& confirmLabel,
                                                                             const DialogText& declineLabel) {
    const ConfirmDialogSettings& settings = GetConfirmSettings(dialogName.value_or(std::string()));
    auto* dialog =
        m_DialogManager->Open<DialogConfirmationBehaviour>(settings.Dialog.value_or(std::string()));
    // The callers test for this null before they attach a handler.
    if (!dialog) {
        return nullptr;
    }
    // Translation comes after the choice between argument and setting, so an argument may be a key
    // as well.
    dialog->SetTitle(TranslateIfNeeded(title.value_or(settings.Title.value_or(std::string()))));
    dialog->SetMessage(TranslateIfNeeded(msg.value_or(settings.Message.value_or(std::string()))));
    dialog->SetConfirmLabel(
        TranslateIfNeeded(confirmLabel.value_or(settings.ConfirmLabel.value_or(std::string()))));
    dialog->SetDeclineLabel(
        TranslateIfNeeded(declineLabel.value_or(settings.DeclineLabel.value_or(std::string()))));
    return dialog;
}

void StandardDialogManager::Confirm(const DialogText& dialogName, const DialogText& title,
                                    const DialogText& msg, const DialogText& confirmLabel,
                                    const DialogText& declineLabel, CompletionHandler completionHandler) {
    DialogConfirmationBehaviour* dialog =
        CreateConfirmationDialog(dialogName, title, msg, confirmLabel, declineLabel);
    // When the dialog did not open, the handler is dropped without a call, so the caller gets
    // neither true nor false. Info differs here and calls its handler.
    if (dialog && completionHandler) {
        dialog->SetCompletionHandler(std::move(completionHandler));
    }
}

// The callable picks the overload: one that takes a bool goes to CompletionHandler, one without
// parameters comes here. A bare nullptr would fit both and not compile.
void StandardDialogManager::Confirm(const DialogText& dialogName, const DialogText& title,
                                    const DialogText& msg, const DialogText& confirmLabel,
                                    const DialogText& declineLabel, Action onConfirm) {
    DialogConfirmationBehaviour* dialog =
        CreateConfirmationDialog(dialogName, title, msg, confirmLabel, declineLabel);
    if (dialog && onConfirm) {
        dialog->SetConfirmationHandler(std::move(onConfirm));
    }
}

void StandardDialogManager::Confirm(ConfirmDialog dialogKind, const DialogText& title, const DialogText& msg,
                                    const DialogText& confirmLabel, const DialogText& declineLabel,
                                    CompletionHandler completionHandler) {
    // Wrapping the name in DialogText selects the overload by name, which also gives a kind
    // without settings of its own the defaults.
    Confirm(DialogText(std::string(ToString(dialogKind))), title, msg, confirmLabel, declineLabel,
            std::move(completionHandler));
}

void StandardDialogManager::Confirm(ConfirmDialog dialogKind, const DialogText& title, const DialogText& msg,
                                    const DialogText& confirmLabel, const DialogText& declineLabel,
                                    Action onConfirm) {
    Confirm(DialogText(std::string(ToString(dialogKind))), title, msg, confirmLabel, declineLabel,
            std::move(onConfirm));
}

void StandardDialogManager::Info(const DialogText& dialogName, const DialogText& title, const DialogText& msg,
                                 const DialogText& doneLabel, Action completionHandler) {
    const InfoDialogSettings& settings = GetInfoSettings(dialogName.value_or(std::string()));
    auto* dialog = m_DialogManager->Open<DialogInfoBehaviour>(settings.Dialog.value_or(std::string()));
    if (!dialog) {
        // The caller goes on as if the player had read it.
        if (completionHandler) {
            // Runs before Info returns, so the caller must have its own state ready before it
            // calls Info.
            completionHandler();
        }
        return;
    }
    dialog->SetTitle(TranslateIfNeeded(title.value_or(settings.Title.value_or(std::string()))));
    dialog->SetMessage(TranslateIfNeeded(msg.value_or(settings.Message.value_or(std::string()))));
    dialog->SetDoneLabel(TranslateIfNeeded(doneLabel.value_or(settings.DoneLabel.value_or(std::string()))));
    if (completionHandler) {
        dialog->SetCompletionHandler(std::move(completionHandler));
    }
}

void StandardDialogManager::Info(InfoDialog dialogKind, const DialogText& title, const DialogText& msg,
                                 const DialogText& doneLabel, Action completionHandler) {
    Info(DialogText(std::string(ToString(dialogKind))), title, msg, doneLabel, std::move(completionHandler));
}

// No record is kept of the dialogs opened here, so the request goes to the shared manager whoever
// opened the current one.
void StandardDialogManager::Close() {
    m_DialogManager->Close();
}

}  // namespace GameView
