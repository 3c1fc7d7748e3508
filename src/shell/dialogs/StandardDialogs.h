#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogPresenter.h"
#include "util/localization/Localization.h"

namespace engine::widgets {
class Text;
}

namespace GameView {

class DialogConfirmationBehaviour;

// A text or a localization key; none takes the value of the defaults.
using DialogText = std::optional<std::string>;

// A named kind of confirmation: the dialog it opens and its texts.
struct ConfirmDialogSettings {
    std::string Name;
    DialogText Dialog;
    DialogText Title;
    DialogText Message;
    DialogText ConfirmLabel;
    DialogText DeclineLabel;

    bool IsFull() const { return Dialog && Title && Message && ConfirmLabel && DeclineLabel; }
    // Every field without a value takes the one of settings.
    void Fill(const ConfirmDialogSettings& settings);
};

// A named kind of information dialog.
struct InfoDialogSettings {
    std::string Name;
    DialogText Dialog;
    DialogText Title;
    DialogText Message;
    DialogText DoneLabel;

    bool IsFull() const { return Dialog && Title && Message && DoneLabel; }
    void Fill(const InfoDialogSettings& settings);
};

// Settings by their names.
enum class ConfirmDialog { Default = 0, Opposite = 1 };
enum class InfoDialog { Default = 0, Alert = 1, Unlock = 2 };
std::string_view ToString(ConfirmDialog dialog);
std::string_view ToString(InfoDialog dialog);

// The settings the game starts with; features bind more of their own.
struct StandardDialogSettings {
    static ConfirmDialogSettings DefaultConfirm();
    static ConfirmDialogSettings OppositeConfirm();
    static InfoDialogSettings DefaultInfo();
};

// Asks the player to confirm or to take note, through the panels of the standard dialogs, with
// texts translated when they are keys.
class StandardDialogManager {
public:
    using CompletionHandler = std::function<void(bool confirmed)>;
    using Action = std::function<void()>;

    // Both defaults must be full; two settings of one kind with the same name are refused.
    StandardDialogManager(std::shared_ptr<DialogManager> dialogManager,
                          std::shared_ptr<LocalizationUtils::Localization> localization,
                          ConfirmDialogSettings defaultConfirmDialog,
                          std::vector<std::shared_ptr<ConfirmDialogSettings>> confirmDialogs,
                          InfoDialogSettings defaultInfoDialog,
                          std::vector<std::shared_ptr<InfoDialogSettings>> infoDialogs);

    // dialogName: a settings name; none or an unknown one takes the defaults.
    void Confirm(const DialogText& dialogName, const DialogText& title, const DialogText& msg,
                 const DialogText& confirmLabel, const DialogText& declineLabel,
                 CompletionHandler completionHandler);
    // onConfirm runs only on a confirmation.
    void Confirm(const DialogText& dialogName, const DialogText& title, const DialogText& msg,
                 const DialogText& confirmLabel, const DialogText& declineLabel, Action onConfirm);
    void Confirm(ConfirmDialog dialog, const DialogText& title, const DialogText& msg,
                 const DialogText& confirmLabel, const DialogText& declineLabel,
                 CompletionHandler completionHandler);
    void Confirm(ConfirmDialog dialog, const DialogText& title, const DialogText& msg,
                 const DialogText& confirmLabel, const DialogText& declineLabel, Action onConfirm);
    // The handler runs when the player closes it, or at once when it cannot open.
    void Info(const DialogText& dialogName, const DialogText& title, const DialogText& msg,
              const DialogText& doneLabel, Action completionHandler);
    void Info(InfoDialog dialog, const DialogText& title, const DialogText& msg, const DialogText& doneLabel,
              Action completionHandler);
    void Close();

    const ConfirmDialogSettings& GetConfirmSettings(std::string_view name) const;
    const InfoDialogSettings& GetInfoSettings(std::string_view name) const;

private:
    DialogConfirmationBehaviour* CreateConfirmationDialog(const DialogText& dialogName,
                                                          const DialogText& title, const DialogText& msg,
                                                          const DialogText& confirmLabel,
                                                          const DialogText& declineLabel);
    std::string TranslateIfNeeded(const std::string& text) const;

    std::shared_ptr<DialogManager> m_DialogManager;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    ConfirmDialogSettings m_DefaultConfirmDialog;
    std::map<std::string, ConfirmDialogSettings, std::less<>> m_ConfirmDialogs;
    InfoDialogSettings m_DefaultInfoDialog;
    std::map<std::string, InfoDialogSettings, std::less<>> m_InfoDialogs;
};

// On confirmation panels: their labels and the answer, wired to the two buttons.
class DialogConfirmationBehaviour : public engine::Behaviour,
                                    public ProjectUtils::Injectable<DialogConfirmationBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IDialogPresenter>>;
    void Init(di::Optional<IDialogPresenter> presenter) { m_DialogPresenter = std::move(presenter); }
    void SetLabels(engine::widgets::Text* title, engine::widgets::Text* message,
                   engine::widgets::Text* confirm, engine::widgets::Text* decline);

    void SetTitle(const std::string& text);
    void SetMessage(const std::string& text);
    void SetConfirmLabel(const std::string& text);
    void SetDeclineLabel(const std::string& text);
    void SetCompletionHandler(std::function<void(bool)> handler) { m_CompletionHandler = std::move(handler); }
    // The action runs on a confirmation only; none leaves no handler.
    void SetConfirmationHandler(std::function<void()> action);
    // Closes the panel, then hands the answer over, once.
    void Confirm(bool result);

private:
    std::shared_ptr<IDialogPresenter> m_DialogPresenter;
    engine::widgets::Text* m_TitleLabel = nullptr;
    engine::widgets::Text* m_MessageLabel = nullptr;
    engine::widgets::Text* m_ConfirmLabel = nullptr;
    engine::widgets::Text* m_DeclineLabel = nullptr;
    std::function<void(bool)> m_CompletionHandler;
};

// On information panels: their labels and the one button.
class DialogInfoBehaviour : public engine::Behaviour, public ProjectUtils::Injectable<DialogInfoBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IDialogPresenter>>;
    void Init(di::Optional<IDialogPresenter> presenter) { m_DialogPresenter = std::move(presenter); }
    void SetLabels(engine::widgets::Text* title, engine::widgets::Text* message, engine::widgets::Text* done);

    void SetTitle(const std::string& text);
    void SetMessage(const std::string& text);
    void SetDoneLabel(const std::string& text);
    void SetCompletionHandler(std::function<void()> handler) { m_CompletionHandler = std::move(handler); }
    // Closes the panel, then runs the handler, once.
    void Done();

private:
    std::shared_ptr<IDialogPresenter> m_DialogPresenter;
    engine::widgets::Text* m_TitleLabel = nullptr;
    engine::widgets::Text* m_MessageLabel = nullptr;
    engine::widgets::Text* m_DoneLabel = nullptr;
    std::function<void()> m_CompletionHandler;
};

}  // namespace GameView
