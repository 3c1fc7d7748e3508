/*
 * Binds the tutorial's services into the dependency container and turns catalogue definitions into
 * live stages. BindStages registers one Stage for each definition that has a script and belongs to
 * the given installer; StagesInstaller later receives them all and hands them to the
 * TutorialStarter. Most factories are lambdas that resolve their needs when first asked, so the
 * order of the bindings rarely matters. The base installer supplies the TutorialProgress on which
 * the stages and lessons of the other two rely, so they need it in the same container.
 */
#include "tutorial/catalogue/TutorialInstallers.h"

#include <utility>

#include "core/items/IDefaultItemsProcessor.h"
#include "economy/model/IBusinessHandler.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "meta/queries/QuestsAvailabilityInfo.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/tasks/ITask.h"
#include "shell/tutorial/IItemsTutorialController.h"
#include "shell/tutorial/ITutorialHandler.h"
#include "shell/tutorial/ITutorialProgress.h"
#include "shell/tutorial/TargetsPool.h"
#include "tutorial/catalogue/StageScripts.h"
#include "tutorial/catalogue/StagesCatalogue.h"
#include "tutorial/controls/TutorialControls.h"
#include "tutorial/dialogs/DialogPerformer.h"
#include "tutorial/dialogs/MessageContext.h"
#include "tutorial/dialogs/TutorialDialogFactory.h"
#include "tutorial/dialogs/TutorialDialogTemplates.h"
#include "tutorial/guards/TutorialGuards.h"
#include "tutorial/handlers/SpacePortTutorialHandler.h"
#include "tutorial/handlers/TutorialHandlers.h"
#include "tutorial/items/CoreItemsInfo.h"
#include "tutorial/items/ItemsTutorialController.h"
#include "tutorial/items/TutorialTimer.h"
#include "tutorial/items/WelfareItemsInfo.h"
#include "tutorial/overlay/TutorialLayer.h"
#include "tutorial/overlay/TutorialLayerClient.h"
#include "tutorial/stages/SaveHandler.h"
#include "tutorial/stages/TutorialProgressInfo.h"
#include "tutorial/stages/TutorialTask.h"

namespace Tutorial {

void TutorialBaseInstaller::InstallBindings(di::Container& container) {
    container.Bind<TutorialProgress>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    // ITutorialHandler is bound several times by TutorialInstaller, so the dispatcher asks for the
    // whole set. The set is read once, when the dispatcher is made.
    container.Bind<TutorialEventsDispatcher>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<TutorialEventsDispatcher>(context.ResolveAll<ITutorialHandler>());
        })
        .AsSingle();
}

void TutorialInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<TutorialDialogTemplates>(container);
    container.Bind<TargetsPool>().AsSingle();
    container.Bind<MessageContext>().AsSingle();
    container.Bind<CoreItemsInfo>().AsSingle();
    container.Bind<TutorialDialogPathResolver>()
        .FromMethod([](di::Container&) { return TutorialDialogTemplates::CreatePathResolver(); })
        .AsSingle();
    container.Bind<GameTasks::ITask>().To<TutorialTask>().AsSingle();
    container.Bind<ITutorialHandler>().To<DialogTutorialHandler>().AsSingle();
    container.Bind<TutorialStarter>().AsSingle();
    // NonLazy creates the object without anyone asking for it. That is needed because its work is
    // done in the constructor; if it were never built, the starter would get no stages from it.
    container.Bind<StagesInstaller>().AsSingle().NonLazy();
    BindStages(container, StageInstaller::Tutorial);
    container.Bind<ITutorialHandler>().To<AppsFlyerTutorialReporter>().AsSingle();
    container.Bind<TutorialDialogSystem>()
        .FromMethod([](di::Container& context) {
            // The tutorial gets a presenter and a dialog manager of its own. Keeping them inside
            // TutorialDialogSystem leaves GameView::DialogManager as a separate binding, the one
            // BankIntro and Notifications resolve. The manager is built on the presenter stored
            // just before it, so that assignment must come first.
            auto system = std::make_shared<TutorialDialogSystem>();
            system->DialogPresenter = std::make_shared<GameView::DefaultDialogPresenter>(
                std::make_shared<GameView::DialogEventsDispatcher>());
            system->DialogManager = std::make_shared<GameView::DialogManager>(
                system->DialogPresenter,
                std::make_shared<TutorialDialogFactory>(context.Resolve<TutorialDialogPathResolver>(),
                                                        context.Resolve<ProjectUtils::IGameObjectFactory>()));
            return system;
        })
        .AsSingle();
    container.Bind<DialogPerformer>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<DialogPerformer>(context.Resolve<TutorialDialogSystem>()->DialogManager);
        })
        .AsSingle();
    container.Bind<TutorialLayer>().AsSingle();
    container.Bind<ITutorialHandler>().To<TutorialCompletionHandler>().AsSingle();
    // The game scene fills its tutorial overlay; the screens read the passed stages.
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<GameView::ISceneOverlayClient> {
            // The layer client takes its presenter from the same dialog system whose manager
            // DialogPerformer uses, so both work on the same tutorial dialogs.
            return std::make_shared<TutorialLayerClient>(
                context.Resolve<TutorialLayer>(), context.Resolve<TutorialDialogSystem>()->DialogPresenter);
        })
        .AsSingle();
    container.Bind<ITutorialProgress>().To<TutorialProgressInfo>().AsSingle();
    BindItemsLessons(container);
    // The other features the lessons act on.
    container.Bind<BusinessTutorialController>().AsSingle();
    container.Bind<MetaControls>()
        .FromMethod([](di::Container& context) {
            // Held weakly, so the controls do not keep the quest service alive. Without the quest
            // feature TryResolve gives null and the weak pointer is empty from the start.
            std::weak_ptr<MetaGame::QuestsAvailabilityInfo> quests =
                context.TryResolve<MetaGame::QuestsAvailabilityInfo>();
            return std::make_shared<MetaControls>([quests] {
                // Locking keeps the service alive for the length of the call. If it is gone or was
                // never bound, the list of new quests is simply empty.
                auto owner = quests.lock();
                return owner ? owner->GetAllAvailableNewQuests() : std::vector<std::string>{};
            });
        })
        .AsSingle();
    // FromResolve makes the interface lead to the MetaControls bound above; a separate binding
    // could give the host and the lessons different objects.
    container.Bind<Meta::UI::ITutorialMetaControlsHost>().To<MetaControls>().FromResolve();
    container.Bind<SpacePortDialog::ISpacePortHandler>().To<SpacePortTutorialHandler>().AsSingle();
    container.Bind<Navigator>().AsSingle();
    TutorialGuards::Bind(container);
}

// Binds the services behind the new-item lessons. They revolve around one ItemsTutorialController
// and one ItemsTutorialCompletion, which the item and business handlers at the end share.
void TutorialInstaller::BindItemsLessons(di::Container& container) {
    container.Bind<InventoryItemsTutorialInfo>().AsSingle();
    container.Bind<EducationItemsTutorialInfo>().AsSingle();
    container.Bind<JobItemsTutorialInfo>().AsSingle();
    container.Bind<BusinessItemsTutorialInfo>().AsSingle();
    container.Bind<ItemsTutorialController>().AsSingle();
    // The low-balance warning keeps quiet about the taught item.
    container.Bind<IItemsTutorialController>().To<ItemsTutorialController>().FromResolve();
    container.Bind<SaveSystem::ISaveHandler>().To<ItemsTutorialControllerSaveHandler>().AsSingle();
    container.Bind<TutorialTimer>().AsSingle();
    container.Bind<WelfareItemsInfo>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<TutorialTimerSaveHandler>().AsSingle();
    container.Bind<ItemsTutorialCompletion>()
        .FromMethod([](di::Container& context) {
            // Pairs each group's item with its stage names, for example "Food1" with FoodIntro and
            // FoodActivate. All eight groups are passed, whether or not their stages have scripts.
            std::vector<ItemsTutorialStagesGroup> groups;
            for (const NewItemGroup& group : StagesCatalogue::NewItemGroups()) {
                groups.push_back({group.ItemName(), group.GetAllStagesNames()});
            }
            return std::make_shared<ItemsTutorialCompletion>(context.Resolve<ItemsTutorialController>(),
                                                             context.Resolve<TutorialProgress>(), groups);
        })
        .AsSingle();
    container.Bind<GameCore::IDefaultItemsProcessor>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<ItemsTutorialItemsProcessor>(context.Resolve<ItemsTutorialCompletion>());
        })
        .AsSingle();
    // Business items reach the completion through this handler and default items through the one
    // above. Both resolve the same single completion, so they work on one set of groups.
    container.Bind<BusinessSystem::IBusinessHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<ItemsTutorialBusinessHandler>(context.Resolve<ItemsTutorialCompletion>());
        })
        .AsSingle();
}

// Static, so that the bank lessons' factories can read the same values without an installer
// object.
BankTutorialSettings BankTutorialInstaller::Settings() {
    using namespace std::chrono_literals;
    // The first value is 5000 coins and the second one day, converted to the platform's own time
    // unit.
    return {BankSystem::Currency::Coins(5000u), std::chrono::duration_cast<platform::TimeSpan>(24h)};
}

void BankTutorialInstaller::InstallBindings(di::Container& container) {
    container.Bind<BankTutorialController>().AsSingle();
    // The bank's screens ask for the interface and the lessons for the class; FromResolve gives
    // both the same controller.
    container.Bind<BankView::IBankTutorialController>().To<BankTutorialController>().FromResolve();
    // The factories registered here resolve the controller and other bank services only when a
    // stage is made, so it does no harm that BankTutorialState is bound after them.
    BindStages(container, StageInstaller::BankTutorial);
    // Never saved: the game keeps no record of the lessons' deposit.
    container.Bind<BankTutorialState>().AsSingle();
}

// The stages arrive as every Stage bound in the container. They are added in the order received,
// which matters because list order decides between stages that are ready together. The starter is
// used only here and is not stored.
StagesInstaller::StagesInstaller(std::shared_ptr<TutorialStarter> starter,
                                 std::vector<std::shared_ptr<Stage>> stages) {
    for (auto& stage : stages) {
        starter->AddStage(std::move(stage));
    }
}

// Copies a definition's conditions onto a new stage. The script and the progress are shared
// pointers: the script is made for this stage, while the progress is common to all, so a stage
// passed anywhere can release the ones that depend on it.
std::shared_ptr<Stage> MakeStage(const StageDefinition& definition, std::shared_ptr<IScript> script,
                                 std::shared_ptr<const TutorialProgress> progress) {
    auto stage = std::make_shared<Stage>(definition.Name, std::move(script), std::move(progress));
    for (const std::string& location : definition.Locations) {
        stage->AddLocation(location);
    }
    // Passed on as an optional, so a stage without dependencies hands over nullopt and not an
    // empty list.
    stage->SetDependentStages(definition.DependentStages);
    stage->SetContinueStages(definition.ContinueStages);
    stage->SetShowAlways(definition.ShowAlways);
    return stage;
}

// Walks the catalogue in order and binds the stages of one installer. Each installer calls it with
// its own value, so no stage is bound twice.
void BindStages(di::Container& container, StageInstaller installer) {
    for (const StageDefinition& definition : StagesCatalogue::Stages()) {
        // Null covers two cases: the stage belongs to the other installer, or it has no script.
        // Both are skipped, and the factory itself is not called yet.
        const StageScripts::Factory* script =
            definition.Installer == installer ? StageScripts::Find(definition.Name) : nullptr;
        if (!script) {
            continue;
        }
        container.Bind<Stage>()
            .FromMethod([definition, factory = *script](di::Container& context) {
                return MakeStage(definition, factory(context), context.Resolve<TutorialProgress>());
            })
            .AsCached();
    }
}

}  // namespace Tutorial
