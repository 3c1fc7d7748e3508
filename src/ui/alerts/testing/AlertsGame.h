/*
 * Builds a whole playable life for tests of the monthly warnings, from the container bindings up
 * to the dialog layer. The constructor prepares texts and templates, creates the life with its
 * installers, connects the presenter to a layer and only then starts the life. Tests then advance
 * days with PlayUntil and look at the outcome through Queued, for waiting tasks, and Shown, for
 * the panel on screen. The engine and the localization come from the base classes and are shared
 * with the container.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/life/testing/CoreLife.h"
#include "engine/resources/Resources.h"
#include "frame/objects/GameObjectFactory.h"
#include "frame/objects/TemplateSourcesInstaller.h"
#include "platform/testing/FakeClocks.h"
#include "shell/dialogs/DialogManagerInstaller.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/dialogs/testing/DialogWorld.h"
#include "shell/tasks/DialogTask.h"
#include "shell/tasks/TasksQueue.h"
#include "shell/tasks/TasksQueueInstaller.h"
#include "shell/testing/Texts.h"
#include "ui/alerts/AlertLevelInstaller.h"
#include "ui/alerts/balance/BalanceAlertComponent.h"
#include "ui/alerts/balance/BalanceAlertInstaller.h"
#include "ui/alerts/items/ItemsAlertFactoryInstaller.h"
#include "ui/alerts/items/ItemsAlertInstaller.h"
#include "ui/alerts/items/ItemsAlertPerformerInstaller.h"
#include "ui/alerts/lifetime/LifeTimeAlertComponent.h"
#include "ui/alerts/lifetime/LifeTimeAlertInstaller.h"
#include "ui/character/profile/CharacterInfoInstaller.h"
#include "ui/items/cells/icons/IconBehaviourInstaller.h"
#include "ui/items/cells/texts/TextProviderBehaviourInstaller.h"
#include "ui/items/factories/CellTemplates.h"
#include "ui/items/glossary/GlossaryInstaller.h"

namespace GameView::Testing {

// The life core on the built-in tables with the dialogs, the tasks queue and the three monthly
// warnings installed in root-list order, the English texts, and the dialog layer on screen.
class AlertsGame : public DialogWorld, public Texts {
public:
    AlertsGame() {
        // Console logging stays off for the lifetime of the fixture; the destructor turns it on
        // again.
        engine::Log::SetConsoleEnabled(false);
        // A fixed local time keeps runs independent of the machine's clock.
        Clock->SetLocal({2024, 3, 10, 9, 0, 0});
        auto resources = std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR));
        LoadGameTexts();
        UseGameFormatters();
        ItemsView::CellTemplates::Register(Engine->GetTemplates());

        // No additional welfare dynamics are passed; the callback adds the interface bindings to
        // the life's own container.
        Life = std::make_unique<GameCore::Testing::CoreLife>(
            Clock, resources, std::vector<std::shared_ptr<GameCore::IWelfareDynamic>>{},
            [this](di::Container& container) {
                // The container wants a shared pointer, but the fixture keeps ownership of the
                // engine. The empty deleter lets the container drop its pointer without destroying
                // the engine.
                container.Bind<engine::Engine>().FromInstance(
                    std::shared_ptr<engine::Engine>(Engine.get(), [](engine::Engine*) {}));
                container.BindInterfacesAndSelfTo<ProjectUtils::GameObjectFactory>().AsSingle();
                container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
                container.Install<DialogPresenterInstaller>();
                container.Install<ItemsTexts::GlossaryInstaller>();
                container.Install<GameTasks::TasksQueueInstaller>();
                container.Install<DialogManagerInstaller>();
                container.Install<CharacterInfoInstaller>();
                container.Install<ItemsAlertInstaller>();
                container.Install<BalanceAlertInstaller>();
                container.Install<AlertLevelInstaller>();
                container.Install<LifeTimeAlertInstaller>();
                container.Install<ItemsAlertFactoryInstaller>();
                container.Install<ItemsView::TextProviderBehaviourInstaller>();
                container.Install<ItemsView::IconBehaviourInstaller>();
                container.Install<BalanceAlertPerformerInstaller>();
                container.Install<ItemsAlertPerformerInstaller>();
                container.Install<LifeTimeAlertPerformerInstaller>();
            });
        Life->Container.Instantiate<ProjectUtils::TemplateSourcesInstaller>();
        // The same queue the warnings use, kept so that Queued can read it without resolving it
        // each time.
        Queue = Life->Container.Resolve<GameTasks::TasksQueue>();
        // The layer is attached to the container's presenter before the life starts, so a dialog
        // opened from the first day on has somewhere to appear.
        CreateLayer(Life->Container.Resolve<DefaultDialogPresenter>());
        Life->StartNewLife("Alex", "Model1");
    }
    ~AlertsGame() {
        // The life goes first, while the clock and the base classes' engine are still alive and
        // the console is still quiet.
        Life.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    // A new life as the new-game flow starts it.
    void Restart(bool hardMode) {
        SaveSystem::RestartSettings settings;
        settings.GameNumber = 2;
        settings.CharacterName = "Sam";
        settings.CharacterModel = "Model1";
        settings.HardMode = hardMode;
        // Each handler gets the same settings, in the order the life stores them.
        for (const auto& handler : Life->Handlers) {
            handler->Restart(settings);
        }
    }

    // Stops on reaching the date or as soon as the loop is no longer playing, so a life that ends
    // early returns before the date. A date already reached plays no day at all.
    void PlayUntil(GameCore::GameDate date) {
        while (Life->TheCalendar->GetCurrentDate() < date && Life->Loop->IsPlaying()) {
            Life->Loop->NextDay();
        }
    }

    std::vector<std::string> Queued() const {
        std::vector<std::string> names;
        for (const auto& task : *Queue) {
            auto dialog = std::dynamic_pointer_cast<GameTasks::DialogTask>(task);
            // Names only, without priorities; a task that is not a dialog still holds its place as
            // "?".
            names.push_back(dialog ? dialog->DialogName() : "?");
        }
        return names;
    }

    // The shown panel's name, "-" with none.
    std::string Shown() {
        auto presenter = Life->Container.Resolve<DefaultDialogPresenter>();
        engine::GameObject* layer = Find("Screen/DialogLayer");
        // An open presenter is not enough: the layer must exist too, since the panel is read from
        // its pop-up.
        if (!presenter->IsOpened() || layer == nullptr) {
            return "-";
        }
        auto* popUp = layer->GetComponent<PopUpBehaviour>();
        // The pop-up may be absent or hold no content, and both cases read as "-".
        return popUp && popUp->Content() ? popUp->Content()->GetName() : "-";
    }

    // Declared before the life that is built with it, so it is also destroyed after it.
    std::shared_ptr<platform::testing::FakeLocalClock> Clock =
        std::make_shared<platform::testing::FakeLocalClock>();
    std::unique_ptr<GameCore::Testing::CoreLife> Life;
    std::shared_ptr<GameTasks::TasksQueue> Queue;
};

}  // namespace GameView::Testing
