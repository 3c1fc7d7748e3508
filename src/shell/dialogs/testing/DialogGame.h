/*
 * Prepares a world for dialog tests by loading the English GUI texts, running the dialog
 * installers and creating the layer, and keeps the presenter and manager for the tests.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogManagerInstaller.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/dialogs/testing/DialogWorld.h"
#include "shell/testing/Texts.h"
#include "util/localization/CSVReader.h"
#include "util/localization/Localization.h"

namespace GameView::Testing {

// The dialogs as the game installs them, with the English texts of the game's table, over the
// test world's layer.
class DialogGame : public DialogWorld, public Texts {
public:
    DialogGame() {
        std::ifstream file(std::string(LIFESIM_DATA_DIR) + "/Localization/GUI.csv");
        std::stringstream text;
        text << file.rdbuf();
        LocalizationUtils::CSVReader reader({"en"}, nullptr);
        Table->Add("GUI", reader.Read(text.str()));
        // Bound before ResolveNonLazy builds objects, so that those which need the localization
        // can find it.
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);

        Container.Install<DialogPresenterInstaller>();
        Container.Install<DialogManagerInstaller>();
        Container.ResolveNonLazy();
        Presenter = Container.Resolve<DefaultDialogPresenter>();
        Manager = Container.Resolve<DialogManager>();
        // Comes last because the layer's client takes the presenter resolved just above.
        CreateLayer(Presenter);
    }

    std::shared_ptr<DefaultDialogPresenter> Presenter;
    std::shared_ptr<DialogManager> Manager;
};

}  // namespace GameView::Testing
