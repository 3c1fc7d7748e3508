#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/standard/ConfirmDialog.h"
#include "shell/dialogs/standard/ConfirmDialogSettings.h"
#include "shell/dialogs/standard/DialogConfirmationBehaviour.h"
#include "shell/dialogs/standard/DialogText.h"
#include "shell/dialogs/standard/InfoDialog.h"
#include "shell/dialogs/standard/InfoDialogSettings.h"
#include "util/localization/Localization.h"

namespace GameView {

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

}  // namespace GameView
