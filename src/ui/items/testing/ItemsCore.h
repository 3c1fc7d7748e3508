/*
 * Sets up a complete item environment for tests: an engine with an empty scene, fake clocks,
 * loaded texts, and a life core whose container also holds the item screens' services. The
 * constructor leaves a new life already started and one update posted, so a test can begin at
 * once. From there Get reaches any bound service, Take changes the model, and Cell builds what a
 * screen would show for an item.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/settings/Library.h"
#include "core/cooldown/ItemsCooldownConfigurator.h"
#include "core/life/testing/CoreLife.h"
#include "core/queries/ItemsInfoInstaller.h"
#include "core/requirements/RequirementsLibraryInstaller.h"
#include "core/welfare/IWelfareDynamic.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "frame/Worker.h"
#include "platform/testing/FakeClocks.h"
#include "shell/testing/Texts.h"
#include "ui/items/cells/texts/PremiumInfoFormatterInstaller.h"
#include "ui/items/cells/texts/TextProviderBehaviourInstaller.h"
#include "ui/items/glossary/GlossaryInstaller.h"
#include "ui/items/jobs/HiddenJobInstaller.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/InventoryItemsFactory.h"
#include "ui/items/model/Payment.h"
#include "ui/items/requirements/RequirementsFactoryInstaller.h"
#include "ui/items/timers/factories/TimerFactoryInstaller.h"
#include "util/localization/Localization.h"
#include "util/time/IServerTime.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace ItemsViewIntegration::Testing {

// The life core on the built-in tables with the item screens' services, composed through the
// container as the root list does, and the English texts of data/Localization.
class ItemsCore : public GameView::Testing::Texts {
public:
    // The steps depend on each other: the engine has its scene before the worker is made from it,
    // and the container exists only once Life is built, so nothing can be resolved earlier.
    ItemsCore() {
        // The console switch is global to the log, so it stays off for the whole process until the
        // destructor turns it on again.
        engine::Log::SetConsoleEnabled(false);
        Engine.GetScenes().Register("Main", [](engine::Scene&) {});
        Engine.GetScenes().Load("Main");
        // A fixed local time keeps results that depend on the date the same on every run.
        Clock->SetLocal({2024, 6, 1, 9, 30, 0});
        LoadGameTexts();
        UseGameFormatters();

        Life = std::make_unique<GameCore::Testing::CoreLife>(
            Clock, std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR)),
            std::vector<std::shared_ptr<GameCore::IWelfareDynamic>>{}, [this](di::Container& container) {
                container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
                // Bound as the interface, so the services see the very object a test can adjust
                // through ServerTime.
                container.Bind<ProjectUtils::IServerTime>().FromInstance(ServerTime);
                container.Bind<ProjectUtils::Worker>().FromInstance(ProjectUtils::Worker::Create(Engine));
                // The core binds the best job once its records installer is in; until then, here.
                if (container.ResolveAll<GameCore::BestJobInfo>().empty()) {
                    container.Bind<GameCore::BestJobInfo>().AsSingle();
                }
                container.Install<ItemsTexts::GlossaryInstaller>();
                container.Install<GameCore::ItemsInfoInstaller>();
                container.Install<ItemsRequirements::RequirementsLibraryInstaller>();
                container.Install<TimerView::TimerFactoryInstaller>();
                container.Install<RequirementsView::RequirementsFactoryInstaller>();
                container.Install<HiddenJobInstaller>();
                container.Install<ItemsView::PremiumInfoFormatterInstaller>();
                container.Install<ItemsView::TextProviderBehaviourInstaller>();
                container.Install<ItemsCooldown::ItemsCooldownConfigurator>();
                container.Bind<InventoryItemsFactory>().AsSingle();
            });
        // Fetched before the life starts, so the shared instance is already there when it begins.
        BestJob = Get<GameCore::BestJobInfo>();
        Life->StartNewLife("Alex", "Model1");
        Post();
    }
    ~ItemsCore() { engine::Log::SetConsoleEnabled(true); }
    // Not copyable: the destructor changes the global log switch, and the engine and the life
    // belong to one object.
    ItemsCore(const ItemsCore&) = delete;
    ItemsCore& operator=(const ItemsCore&) = delete;

    // Fetches from the life's container, so it is usable only after Life is set in the
    // constructor.
    template <class T>
    std::shared_ptr<T> Get() {
        return Life->Container.Resolve<T>();
    }

    // The screens re-read the model: the held items are split again first.
    void Post() { Life->Dispatcher->Post(); }

    // Takes the item through the chain, as the cell's road does once nothing stands in the way.
    void Take(const std::string& name) {
        // The item is activated first and the update posted afterwards, so whatever listens reads
        // the new state.
        Life->Names->Activate(name);
        Post();
    }

    // The cell item of a catalogue item with its catalogue payment.
    std::shared_ptr<const ItemsView::InventoryItem> Cell(const std::string& name) {
        auto record = Get<GameItemsSettings::Library>()->GetItem(name);
        // For a name the catalogue does not know, the payment stays default and the category
        // empty, and the factory is still asked.
        ItemsView::Payment payment;
        std::string category;
        if (record) {
            category = record->Category;
            payment = ItemsView::Payment(ItemsView::PaymentType::Expenses, record->OneTimePayment,
                                         record->PaymentPerMonth, 0);
        }
        // Gives null when the factory returns something other than an InventoryItem, so check the
        // result before using it.
        return std::dynamic_pointer_cast<const ItemsView::InventoryItem>(
            Get<InventoryItemsFactory>()->Create(name, category, payment));
    }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the worker
    // and the container made on top of it.
    engine::Engine Engine;
    std::shared_ptr<platform::testing::FakeLocalClock> Clock =
        std::make_shared<platform::testing::FakeLocalClock>();
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> ServerTime =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    std::shared_ptr<GameCore::BestJobInfo> BestJob;
    // Declared last and therefore destroyed first, while the engine and both clocks its container
    // uses are still alive.
    std::unique_ptr<GameCore::Testing::CoreLife> Life;
};

}  // namespace ItemsViewIntegration::Testing
