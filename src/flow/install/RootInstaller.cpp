#include "flow/install/RootInstaller.h"

#include <algorithm>

#include "core/info/ItemsInfoInstaller.h"
#include "core/install/CoreInstallers.h"
#include "core/requirements/RequirementsLibraryInstaller.h"
#include "flow/install/FrameInstallers.h"
#include "flow/newgame/NewGameInstallers.h"
#include "frame/save/SaveProcessor.h"
#include "online/time/ServerTimeInstaller.h"
#include "shell/dialogs/DialogInstallers.h"
#include "shell/hints/HintsInstallers.h"
#include "shell/layers/navigation/ToggleGroupControllers.h"
#include "shell/scene/GameSceneInstallers.h"
#include "shell/tasks/TasksQueueInstaller.h"
#include "ui/alerts/AlertLevelInstaller.h"
#include "ui/alerts/BalanceAlert.h"
#include "ui/alerts/ItemsAlert.h"
#include "ui/alerts/LifeTimeAlert.h"
#include "ui/alerts/welfare/WelfareAlert.h"
#include "ui/alerts/welfare/WelfareAlertUpdator.h"
#include "ui/character/CharacterInstallers.h"
#include "ui/gameover/GameOverSystem.h"
#include "ui/items/CellComponents.h"
#include "ui/items/Glossary.h"
#include "ui/items/ItemAdapters.h"
#include "ui/items/ItemTimers.h"
#include "ui/items/RequirementsView.h"
#include "ui/items/activation/Activation.h"
#include "ui/items/factories/ItemsFactoryInstaller.h"
#include "ui/items/lists/ItemsListBuilders.h"
#include "ui/items/lists/ItemsListView.h"
#include "ui/items/markers/Markers.h"
#include "ui/items/payments/PaymentsInstallers.h"
#include "ui/items/welfare/WelfareInfo.h"
#include "ui/providers/BequestInstaller.h"
#include "ui/small/BestItems.h"
#include "util/components/SoundInstaller.h"
#include "util/web/WebInstallers.h"

namespace ProjectUtils {

namespace {

template <class TInstaller>
void InstallOne(di::Container& container) {
    container.Install<TInstaller>();
}

template <class TInstaller>
constexpr RootInstaller::Entry Make(int position, std::string_view name) {
    return {position, name, &InstallOne<TInstaller>};
}

}  // namespace

const std::vector<RootInstaller::Entry>& RootInstaller::InstallersTypes() {
    // A feature's installer goes in at its position; the positions are those of the whole game.
    // The core keeps its own table (GameCore::GetCoreInstallers), merged in by position.
    static const std::vector<Entry> own{
        Make<CharacterView::CharacterBehaviourInstaller>(2, "CharacterBehaviourInstaller"),
        Make<ProjectConfig::FormatContextInstaller>(4, "FormatContextInstaller"),
        Make<PaymentsView::PaymentsViewPrefabInstaller>(5, "PaymentsViewPrefabInstaller"),
        Make<PaymentsView::PaymentsListInstaller>(6, "PaymentsListInstaller"),
        Make<GameObjectFactoryInstaller>(7, "GameObjectFactoryInstaller"),
        Make<SaveGameInstaller>(8, "SaveGameInstaller"),
        Make<ProjectUtilsInstaller>(9, "ProjectUtilsInstaller"),
        Make<GameView::LoadIndicatorInstaller>(10, "LoadIndicatorInstaller"),
        Make<URLManagerInstaller>(11, "URLManagerInstaller"),
        Make<GameView::DialogPresenterInstaller>(14, "DialogPresenterInstaller"),
        Make<GameStateInstaller>(16, "GameStateInstaller"),
        Make<ServerTimeInstaller>(17, "ServerTimeInstaller"),
        Make<ItemsTexts::GlossaryInstaller>(18, "GlossaryInstaller"),
        Make<SDKInstaller>(25, "SDKInstaller"),
        Make<GameTasks::TasksQueueInstaller>(33, "TasksQueueInstaller"),
        Make<Quenby::Audio::SoundInstaller>(34, "SoundInstaller"),
        Make<GameManagementInstaller>(37, "GameManagementInstaller"),
        Make<GameView::DialogManagerInstaller>(38, "DialogManagerInstaller"),
        Make<GameView::GameOverDialogPresenterInstaller>(41, "GameOverDialogPresenterInstaller"),
        Make<BestItemsListInstaller>(53, "BestItemsListInstaller"),
        Make<GameCore::ItemsInfoInstaller>(56, "ItemsInfoInstaller"),
        Make<ProjectConfig::BequestInstaller>(58, "BequestInstaller"),
        Make<GameView::CharacterInfoInstaller>(59, "CharacterInfoInstaller"),
        Make<GameView::CharacterIconAtlasInstaller>(61, "CharacterIconAtlasInstaller"),
        Make<ItemsRequirements::RequirementsLibraryInstaller>(63, "RequirementsLibraryInstaller"),
        Make<GameView::PopUpHintInstaller>(65, "PopUpHintInstaller"),
        Make<NewGame::NewGameControllerInstaller>(67, "NewGameControllerInstaller"),
        Make<NewGame::NameFieldInstaller>(68, "NameFieldInstaller"),
        Make<GameView::GameOverDialogInstaller>(71, "GameOverDialogInstaller"),
        Make<RequirementsView::RequirementsBehaviourInstaller>(82, "RequirementsBehaviourInstaller"),
        Make<RequirementsView::RequirementsListBehaviourInstaller>(83, "RequirementsListBehaviourInstaller"),
        Make<TimerView::TimerFactoryInstaller>(84, "TimerFactoryInstaller"),
        Make<RequirementsView::RequirementsFactoryInstaller>(85, "RequirementsFactoryInstaller"),
        Make<Markers::MarkersInstaller>(91, "MarkersInstaller"),
        Make<ItemsViewIntegration::HiddenJobInstaller>(97, "HiddenJobInstaller"),
        Make<ItemsListView::ItemsListBuilderInstaller>(98, "ItemsListBuilderInstaller"),
        Make<GameView::ToggleGroupInstaller>(99, "ToggleGroupInstaller"),
        Make<ItemsListView::ItemsListFocusInstaller>(100, "ItemsListFocusInstaller"),
        Make<ItemsViewIntegration::ActivatorInstaller>(101, "ActivatorInstaller"),
        Make<ItemsView::ItemsDialogFactoryInstaller>(102, "ItemsDialogFactoryInstaller"),
        Make<ItemsView::ItemsFactoryInstaller>(103, "ItemsFactoryInstaller"),
        Make<CharacterView::CharacterCreatingBehaviourInstaller>(104, "CharacterCreatingBehaviourInstaller"),
        Make<CharacterViewIntegration::PortraitProviderInstaller>(105, "PortraitProviderInstaller"),
        Make<GameView::ItemsAlertInstaller>(110, "ItemsAlertInstaller"),
        Make<GameView::WelfareAlertInstaller>(111, "WelfareAlertInstaller"),
        Make<GameView::BalanceAlertInstaller>(112, "BalanceAlertInstaller"),
        Make<GameView::AlertLevelInstaller>(114, "AlertLevelInstaller"),
        Make<GameView::LifeTimeAlertInstaller>(115, "LifeTimeAlertInstaller"),
        Make<GameView::ItemsAlertFactoryInstaller>(117, "ItemsAlertFactoryInstaller"),
        Make<ItemsView::IconBehaviourInstaller>(119, "IconBehaviourInstaller"),
        Make<ItemsView::PremiumInfoFormatterInstaller>(120, "PremiumInfoFormatterInstaller"),
        Make<ItemsView::TextProviderBehaviourInstaller>(121, "TextProviderBehaviourInstaller"),
        Make<GameView::BalanceAlertPerformerInstaller>(123, "BalanceAlertPerformerInstaller"),
        Make<GameView::ItemsAlertPerformerInstaller>(124, "ItemsAlertPerformerInstaller"),
        Make<GameView::LifeTimeAlertPerformerInstaller>(126, "LifeTimeAlertPerformerInstaller"),
        Make<GameView::WelfareAlertPerformerInstaller>(127, "WelfareAlertPerformerInstaller"),
        Make<CharacterView::CharacterAnimationInstaller>(133, "CharacterAnimationInstaller"),
        Make<ItemsView::WelfareInfoItemInstaller>(144, "WelfareInfoItemInstaller"),
        Make<RemoteResourcesInstaller>(145, "RemoteResourcesInstaller"),
    };
    static const std::vector<Entry> installers = [] {
        std::vector<Entry> merged;
        for (const GameCore::CoreInstallerEntry& entry : GameCore::GetCoreInstallers()) {
            merged.push_back({entry.Position, entry.Name, entry.Install});
        }
        // An installer the core's table has taken over is not installed twice.
        for (const Entry& entry : own) {
            if (std::none_of(merged.begin(), merged.end(),
                             [&](const Entry& e) { return e.Name == entry.Name; })) {
                merged.push_back(entry);
            }
        }
        std::stable_sort(merged.begin(), merged.end(),
                         [](const Entry& a, const Entry& b) { return a.Position < b.Position; });
        return merged;
    }();
    return installers;
}

void RootInstaller::InstallBindings() {
    for (const Entry& entry : InstallersTypes()) {
        entry.Install(m_Container);
    }
}

engine::Routine RootInstaller::InstallBindingsAsync() {
    const std::vector<Entry>& installers = InstallersTypes();
    const float count = static_cast<float>(installers.size());
    for (std::size_t i = 0; i < installers.size(); ++i) {
        installers[i].Install(m_Container);
        co_yield engine::Progress{static_cast<float>(i + 1) / count};
    }
}

bool RootMonoInstaller::IsInstalled() {
    return m_Container.TryResolve<SaveSystem::SaveProcessor>() != nullptr;
}

bool RootMonoInstaller::InstallBindings() {
    if (IsInstalled()) {
        return false;
    }
    RootInstaller(m_Container).InstallBindings();
    return true;
}

}  // namespace ProjectUtils
