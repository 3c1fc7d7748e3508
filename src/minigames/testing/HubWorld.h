#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/catalogue/JobItemsReader.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/ItemsNames.h"
#include "core/items/ItemsSections.h"
#include "core/items/testing/FakeCoreParts.h"
#include "currencies/tickets/testing/RecordingReporter.h"
#include "frame/objects/Injectable.h"
#include "minigames/MiniGamesInstaller.h"
#include "minigames/hub/JobMiniGamesUnlocker.h"
#include "minigames/hub/MiniGamesTemplates.h"
#include "minigames/hub/State.h"
#include "shell/hints/HintsLayerTemplate.h"
#include "shell/hints/PopUpHintInstaller.h"
#include "shell/navigation/GameNavigatorInstaller.h"
#include "shell/scene/testing/SceneWorld.h"

namespace MiniGames::Testing {

// The jobs of a career in table order, with the ones the hub's rules name among them.
inline constexpr const char* CareerTable =
    "Name,Section,Level,Income,Investment,Education,Experience\n"
    "Job1.1,Main,1,100,,,\n"
    "AdditionalJob1.1,Additional,1,40,,,\n"
    "Job1.2,Main,1,150,,,\n"
    "Job2.1,Main,2,200,,,\n"
    "Job2.2,Main,2,250,,,\n"
    "Job2.3,Main,2,300,,,\n"
    "Job3.1,Main,3,400,,,\n"
    "Job3.2,Main,3,500,,,\n"
    "Job7.8,Main,7,900,,,\n"
    "Job7.9,Main,7,1000,,,\n";

// The game scene with the hub installed over a career, its jobs held in an inventory the test
// fills, the pop-up hint and the layers, the game's English texts and an analytics recorder.
class HubWorld : public GameView::Testing::SceneWorld {
public:
    HubWorld() {
        LoadGameTexts();
        InstallScene();
        GameView::HintsLayerTemplate::Register(Engine->GetTemplates());
        MiniGamesTemplates::Register(Engine->GetTemplates());
        Container.Install<GameView::PopUpHintInstaller>();
        Container.Install<GameView::GameNavigatorInstaller>();
        Container.Bind<CoreItems::JobLibrary>().FromInstance(Jobs);
        Container.Bind<GameCore::Inventory>().FromInstance(Held);
        Container.Bind<Statistics::IReporter>().FromInstance(Reporter);
        Container.Install<ProjectConfig::MiniGamesInstaller>();
    }

    // The game's texts in one language instead of English.
    void LoadLanguage(const std::string& code) {
        LocalizationUtils::LocalizationLoader(
            std::make_shared<LocalizationUtils::RichTextTagsProcessor>(
                std::vector<std::shared_ptr<LocalizationUtils::IRichTextTagProcessor>>{
                    LocalizationUtils::StyleRichTextTagProcessor::CreateDefault()}),
            Table, std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR)),
            std::string(LocalizationUtils::LocalizationLoader::DefaultResourcesPath))
            .Load({code});
    }

    // Takes the job as the item chain does.
    void TakeJob(std::string_view name) {
        const auto job = Factory->Create(name);
        Held->AddItem(std::dynamic_pointer_cast<const GameCore::IInventoryItem>(job));
        Container.Resolve<JobMiniGamesUnlocker>()->Activate(job);
    }
    std::shared_ptr<State> Games() { return Container.Resolve<State>(); }

    std::shared_ptr<CoreItems::JobLibrary> Jobs = std::make_shared<CoreItems::JobLibrary>(
        CoreItems::JobItemsReader(GameCore::Testing::Table(CareerTable)).Read(),
        [](std::uint32_t level) { return ItemsDefinition::ItemsSections::Job(level); });
    GameCore::Testing::SmallCatalogue Catalogue;
    std::shared_ptr<GameCore::ItemsFactory> Factory =
        GameCore::ItemsFactory::CreateDefault(Catalogue.Inventory, Jobs, Catalogue.Education);
    std::shared_ptr<GameCore::Inventory> Held = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<Tickets::Testing::RecordingReporter> Reporter =
        std::make_shared<Tickets::Testing::RecordingReporter>();
};

}  // namespace MiniGames::Testing
