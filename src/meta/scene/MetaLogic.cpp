/*
 * Builds the rocket's logic when the scene starts and runs the launch at the end. StartMeta fills
 * the saved state, then creates the visualisators and their quests, the rocket, and last the
 * activators that offer quests to the player. Quests report finished grades through notices, which
 * switch the design and unlock the design and start buttons. A tap on start goes through
 * TryLaunch, which either refuses or starts the Flight routine. That routine marks the game as won
 * and opens the finale. The steps of StartMeta depend on each other, so their order matters.
 */
#include "meta/scene/MetaLogic.h"

#include <algorithm>
#include <stdexcept>

#include "meta/activators/ActivatorHammer.h"
#include "meta/activators/ActivatorReplacementField.h"
#include "meta/scene/EngineOnVisualisator.h"
#include "meta/scene/FuelTankVisualisator.h"
#include "meta/scene/RocketAnimator.h"

namespace Meta::UI {

namespace {

using namespace Meta::RocketLogic;

// Scene components live as long as the scene; the rocket's logic only borrows them.
template <class T>
std::shared_ptr<T> Borrow(T* component) {
    // The aliasing constructor with an empty owner gives a non-null pointer with a use count of
    // zero. Nothing is deleted through it, and a weak_ptr made from it is already expired.
    return std::shared_ptr<T>(std::shared_ptr<void>(), component);
}

}  // namespace

void MetaLogic::Init(
    std::shared_ptr<ICurrencyController> currency,
    std::shared_ptr<MetaSceneIntegration::MetaQuestDispatcher> dispatcher, std::shared_ptr<MetaData> meta,
    std::shared_ptr<QuestList> quests, std::shared_ptr<GradesList> grades,
    std::shared_ptr<ServerCooldown::IServerTime> clock,
    std::shared_ptr<ServerCooldown::RealtimeCooldown> cooldown, std::shared_ptr<ProjectUtils::Worker> worker,
    di::Optional<GameView::GameNavigator> navigator, di::Optional<SpacePortDialog::SpacePort> spacePort,
    di::Optional<RocketLaunchManager> launchManager, di::Optional<RocketLaunchDispatcher> launchDispatcher,
    di::Optional<GameView::DialogManager> dialogs, di::Optional<ProjectUtils::GameState> gameState,
    di::Optional<ProjectUtils::ISceneTransfer> sceneTransfer, di::Optional<GameView::Ticker> ticker,
    di::Optional<MetaControls> controls) {
    m_Controls = std::move(controls);
    m_LaunchManager = std::move(launchManager);
    m_LaunchDispatcher = std::move(launchDispatcher);
    m_Dialogs = std::move(dialogs);
    m_GameState = std::move(gameState);
    m_SceneTransfer = std::move(sceneTransfer);
    m_Ticker = std::move(ticker);
    m_Currency = std::move(currency);
    m_Dispatcher = std::move(dispatcher);
    m_Meta = std::move(meta);
    m_QuestList = std::move(quests);
    m_GradesList = std::move(grades);
    m_Clock = std::move(clock);
    m_Cooldown = std::move(cooldown);
    m_Worker = std::move(worker);
    m_Navigator = std::move(navigator);
    m_SpacePort = std::move(spacePort);
}

// Before the first report of the scene's tasks: the spaceport's task plays through the controls.
void MetaLogic::Awake() {
    if (m_Controls) {
        m_Controls->Attach(this);
    }
}

void MetaLogic::Start() {
    StartMeta();
}

void MetaLogic::OnDestroy() {
    if (m_Controls) {
        m_Controls->Detach(this);
    }
    // Before the scene's components go: the quests and targets hold on to them.
    m_Activators.reset();
#if LIFESIM_DEVELOPMENT_TOOLS
    m_CheatPanel.reset();
#endif
    // This drops only the references held here; an object shared with the rocket or a quest goes
    // when the last holder lets go.
    m_Quests.clear();
    m_Rocket.reset();
    m_PartVisualisators.clear();
    m_EngineOn.reset();
}

bool MetaLogic::IsSpacePortBuilt() const {
    return m_SpacePort && m_SpacePort->GetStatus() == SpacePortDialog::SpacePortStatus::Built;
}

void MetaLogic::StartMeta() {
    if (m_MetaUI) {
        m_MetaUI->Init();
    }
    if (!m_Meta) {
        m_Meta = std::make_shared<MetaData>();
    }
    // Has to come before CreateQuests, because InfoFor throws for a key that has no item in the
    // state.
    m_Meta->FillIfEmpty(*m_QuestList);
    CreateQuests();

    std::vector<std::shared_ptr<ISwitchedPart>> switched(m_PartVisualisators.begin(),
                                                         m_PartVisualisators.end());
    // The engine follows the design like the parts do, but stays out of the second list the rocket
    // gets, which holds parts only.
    switched.push_back(m_EngineOn);
    m_Rocket = std::make_unique<Rocket>(std::move(switched), m_PartVisualisators);
    // Subscribed before the first design is set, so a notice from that call can update the icon.
    // The activators do not exist yet at that point, hence the check.
    m_Rocket->OnChangeDesign().Add([this](RocketDesign design) {
        if (m_MetaUI && m_MetaUI->DesignButton()) {
            m_MetaUI->DesignButton()->SwitchIcon(design);
        }
        if (m_Activators) {
            m_Activators->ForceUpdateStatus();
        }
    });
    m_Rocket->SetCurrentDesign(InitialDesign());

    SwitchDesignOnce(WindowsKey, RocketDesign::Interior);
    SwitchDesignOnce(AstronomyCabinKey, RocketDesign::Exterior);
    for (const auto& quest : m_Quests) {
        // Added before SetSelectedGrades and the activators, so no purchase made through them is
        // missed.
        quest->OnFirstBuy().Add([this] { m_Meta->UpdateProgressPercent(); });
    }
    SetSelectedGrades();

    WhenFinished(WindowsKey, [this] {
        if (m_MetaUI && m_MetaUI->DesignButton()) {
            m_MetaUI->DesignButton()->SetAvailable(true);
            m_MetaUI->DesignButton()->OnDesignButtonClick().Add([this] { m_Rocket->SwitchDesign(); });
        }
    });
    // The start button appears and gets its listener only after this quest is done, whether in an
    // earlier visit or in this one.
    WhenFinished(EngineOnKey, [this] {
        if (m_MetaUI) {
            m_MetaUI->SetStartButtonActive(true);
            if (m_MetaUI->StartButton()) {
                m_MetaUI->StartButton()->OnClick.AddListener([this] { TryLaunch(); });
            }
        }
    });

    if (m_MetaAnimator) {
        if (!IsSpacePortBuilt()) {
            // This runs as a normal mast animation, so the animator blocks the activators until
            // the mast is hidden.
            m_MetaAnimator->HideMast();
        }
        m_MetaAnimator->StartBackgroundAnimation();
    }
    // Goes before CreateActivators, which registers the panel as a blocker if there is one.
    CreateCheatPanel();
    CreateActivators();
}

bool MetaLogic::HasCheatPanel() const {
#if LIFESIM_DEVELOPMENT_TOOLS
    return m_CheatPanel != nullptr;
#else
    return false;
#endif
}

void MetaLogic::CreateCheatPanel() {
#if LIFESIM_DEVELOPMENT_TOOLS
    // Development builds still need the game state's own switch; without a game state there is no
    // panel.
    if (!m_MetaUI || !m_GameState || !m_GameState->DevelopmentMode) {
        return;
    }
    m_CheatPanel = m_MetaUI->CreateCheatPanelController(m_Dialogs);
    m_CheatPanel->SetMetaData(m_Meta);
    m_CheatPanel->OnMetaDataChange().Add([this] { SetSelectedGrades(); });
#endif
}

void MetaLogic::SetSelectedGrades() {
    for (const auto& quest : m_Quests) {
        quest->SetSelectedGrade();
    }
}

// Gives a borrowed pointer, valid while m_Quests holds the quest, or null for an unknown key.
Quest* MetaLogic::FindQuest(std::string_view key) const {
    const auto it = std::find_if(m_Quests.begin(), m_Quests.end(),
                                 [key](const auto& quest) { return quest->Key() == key; });
    return it == m_Quests.end() ? nullptr : it->get();
}

// Arranges one design switch for the quest's first grade. A quest that already has a grade is left
// out, so returning to the scene does not flip the rocket again.
void MetaLogic::SwitchDesignOnce(std::string_view key, RocketDesign design) {
    Quest* quest = FindQuest(key);
    if (!quest || quest->HasAnyGrade()) {
        return;
    }
    // The handler has to remove itself, but its id is known only after Add returns. The shared
    // holder lets the id be filled in afterwards.
    auto id = std::make_shared<ServerCooldown::Notice<Quest*>::HandlerId>();
    *id = quest->OnFinishSetGrade().Add([this, quest, id, design](Quest*) {
        quest->OnFinishSetGrade().Remove(*id);
        m_Rocket->SetCurrentDesign(design);
    });
}

// Runs the action at once for a completed quest, else on the quest's next finished grade, and then
// no more. An unknown key drops the action silently.
void MetaLogic::WhenFinished(std::string_view key, std::function<void()> action) {
    Quest* quest = FindQuest(key);
    if (!quest) {
        return;
    }
    if (quest->IsCompleted()) {
        // Called inside WhenFinished itself, so whatever the action uses must exist before the
        // call.
        action();
        return;
    }
    auto id = std::make_shared<ServerCooldown::Notice<Quest*>::HandlerId>();
    *id = quest->OnFinishSetGrade().Add([quest, id, action = std::move(action)](Quest*) {
        quest->OnFinishSetGrade().Remove(*id);
        action();
    });
}

// Gathers what a quest needs and checks its configuration on the way. A missing quest, state item
// or grade throws here, at scene start, rather than later when the quest is used.
QuestInfo MetaLogic::InfoFor(const std::string& key, std::shared_ptr<IQuestVisualisator> visualisator) const {
    const auto config = std::find_if(m_QuestList->QuestConfigs.begin(), m_QuestList->QuestConfigs.end(),
                                     [&](const QuestConfig& quest) { return quest.QuestKey == key; });
    if (config == m_QuestList->QuestConfigs.end()) {
        throw std::invalid_argument("no quest configuration for " + key);
    }
    if (!m_Meta->FindItem(key)) {
        throw std::invalid_argument("no rocket state for " + key);
    }
    std::vector<GradeConfig> grades;
    // The quest's own key order decides the order of its grades, not the order in the shared list:
    // keys B, A give B first even if the list has A first.
    for (const std::string& gradeKey : config->GradeKeys) {
        const auto grade = std::find_if(m_GradesList->Grades.begin(), m_GradesList->Grades.end(),
                                        [&](const GradeConfig& g) { return g.Key == gradeKey; });
        if (grade == m_GradesList->Grades.end()) {
            throw std::invalid_argument("no grade configuration for " + gradeKey);
        }
        grades.push_back(*grade);
    }
    // Stays empty without a navigator, so a caller has to test it before calling.
    std::function<void()> openStore;
    if (m_Navigator) {
        openStore = [navigator = m_Navigator] { navigator->OpenStarsStore(); };
    }
    std::shared_ptr<IGradeSelectPanel> panel;
    if (m_MetaUI && m_MetaUI->SelectPanel()) {
        panel = Borrow<IGradeSelectPanel>(m_MetaUI->SelectPanel());
    }
    return QuestInfo{m_Clock,           m_Cooldown, m_Currency, m_Dispatcher, std::move(visualisator),
                     std::move(grades), m_Meta,     key,        panel,        openStore,
                     m_Worker};
}

// Adds the parts first, in the same order as m_PartVisualisators, then the fuel tank, then the
// engine. CreateActivators relies on the shared indexes: with five parts, quests 0 to 4 are parts,
// 5 is the tank and 6 the engine.
void MetaLogic::CreateQuests() {
    const std::shared_ptr<CooldownsPool> pool = m_MetaUI ? m_MetaUI->CooldownsPool() : nullptr;
    for (const RocketPartVisualisatorInfo& info : m_RocketPartInfos) {
        auto part = std::make_shared<RocketPartVisualisator>(info, m_MetaAnimator, m_ZoomPoint, pool);
        m_PartVisualisators.push_back(part);
        m_Quests.push_back(std::make_shared<Quest>(InfoFor(info.Key, part)));
    }
    m_Quests.push_back(std::make_shared<Quest>(
        InfoFor(m_FuelTankInfo.Key, std::make_shared<FuelTankVisualisator>(m_FuelTankInfo))));
    std::vector<std::shared_ptr<DisplayedRocketPart>> displayed;
    // Has to follow the loop that makes the parts, since the engine's visualisator is given all
    // their displayed pieces.
    for (const auto& part : m_PartVisualisators) {
        displayed.insert(displayed.end(), part->DisplayedParts().begin(), part->DisplayedParts().end());
    }
    m_EngineOn = std::make_shared<EngineOnVisualisator>(m_EngineOnInfo, std::move(displayed), pool);
    m_Quests.push_back(std::make_shared<Quest>(InfoFor(m_EngineOnInfo.Key, m_EngineOn)));
}

// Opens on the side where work remains, taken from the first unfinished item. An interior part
// gives Interior; an exterior part, an item that is no rocket part, or a fully finished rocket
// gives Exterior.
RocketDesign MetaLogic::InitialDesign() const {
    const auto open = std::find_if(m_Meta->GradableItems.begin(), m_Meta->GradableItems.end(),
                                   [](const GradableItemData& item) { return !item.IsFinished(); });
    if (open == m_Meta->GradableItems.end()) {
        return RocketDesign::Exterior;
    }
    const auto part =
        std::find_if(m_RocketPartInfos.begin(), m_RocketPartInfos.end(),
                     [&](const RocketPartVisualisatorInfo& info) { return info.Key == open->Key; });
    return part != m_RocketPartInfos.end() && part->Design == PartDesign::Interior ? RocketDesign::Interior
                                                                                   : RocketDesign::Exterior;
}

void MetaLogic::CreateActivators() {
    std::vector<std::shared_ptr<IQuestActivator>> activators;
    for (std::size_t i = 0; i < m_Quests.size(); ++i) {
        const std::shared_ptr<Quest>& quest = m_Quests[i];
        // The result is used without an end check because InfoFor has already thrown for a quest
        // without configuration.
        const auto config = std::find_if(m_QuestList->QuestConfigs.begin(), m_QuestList->QuestConfigs.end(),
                                         [&](const QuestConfig& c) { return c.QuestKey == quest->Key(); });
        std::vector<std::shared_ptr<const IQuest>> dependencies;
        for (const std::string& name : config->Dependencies) {
            Quest* dependency = FindQuest(name);
            if (!dependency) {
                throw std::invalid_argument("no quest " + name + " for the dependency of " + quest->Key());
            }
            // FindQuest returns a plain pointer, so the list is searched again for the shared one,
            // which lets the activator share ownership.
            dependencies.push_back(*std::find_if(m_Quests.begin(), m_Quests.end(),
                                                 [&](const auto& q) { return q.get() == dependency; }));
        }
        // Null for the fuel tank and the engine, whose indexes lie past the parts. They get no
        // replacement field, and their hammer is made without a part.
        std::shared_ptr<RocketPartVisualisator> part =
            i < m_PartVisualisators.size() ? m_PartVisualisators[i] : nullptr;
        auto* visual = dynamic_cast<BaseVisualisator*>(&quest->Visualisator());
        if (part && m_MetaUI && m_MetaUI->ReplacementWindow()) {
            activators.push_back(std::make_shared<ActivatorReplacementField>(
                quest, dependencies, part, Borrow<IReplacementWindow>(m_MetaUI->ReplacementWindow())));
        }
        // Decided once at scene start: a quest that already has a grade gets no hammer activator.
        if (!quest->HasAnyGrade() && m_MetaUI && m_MetaUI->HammerCreator()) {
            activators.push_back(
                std::make_shared<ActivatorHammer>(quest, dependencies, part, m_MetaUI->HammerCreator(),
                                                  visual ? visual->HammerPosition() : engine::Vector2{}));
        }
    }
    if (m_MetaUI && m_MetaUI->ReplacementWindow()) {
        m_MetaUI->ReplacementWindow()->m_FlipDesign = [this] { m_Rocket->SwitchDesign(); };
    }
    m_Activators = std::make_unique<ActivatorsController>(std::move(activators));
    // The silhouette follows the activators only while the spaceport stands; the status is asked
    // at each notice, so building it during the scene takes effect.
    m_Activators->OnChangeActivity().Add([this](bool enabled) {
        if (IsSpacePortBuilt()) {
            m_Rocket->AllowToShowSilhouette(enabled);
        }
    });
    for (const auto& quest : m_Quests) {
        m_Activators->AddBlocker(quest);
    }
    if (m_MetaUI) {
        m_Activators->AddBlocker(Borrow<IActivatorsBlocker>(m_MetaUI));
    }
    if (m_MetaAnimator) {
        m_Activators->AddBlocker(Borrow<IActivatorsBlocker>(m_MetaAnimator));
    }
#if LIFESIM_DEVELOPMENT_TOOLS
    if (m_CheatPanel) {
        m_Activators->AddBlocker(Borrow<IActivatorsBlocker>(m_CheatPanel.get()));
    }
#endif
    // Comes last, so that the handler and all blockers are in place before the activators begin.
    m_Activators->Start();
}

// Refuses, reports and explains, or starts the flight. With no launch manager there is nothing to
// ask, and the rocket goes.
void MetaLogic::TryLaunch() {
    if (m_IsLaunched) {
        return;
    }
    if (m_LaunchManager && !m_LaunchManager->IsRocketLaunchAvailable()) {
        if (m_LaunchDispatcher) {
            m_LaunchDispatcher->OnLaunchFailed();
        }
        if (m_Dialogs) {
            // An unfinished rocket is named first; the goals dialog comes up only when the rocket
            // is complete and something else holds the launch back.
            m_Dialogs->Open(m_LaunchManager->IsMetaCompleted() ? LaunchGoalsDialog : NotCompletedDialog);
        }
        return;
    }
    if (m_LaunchDispatcher) {
        m_LaunchDispatcher->OnRocketLaunched();
    }
    // Set before the routine starts, so a second tap cannot start a second flight or report
    // another launch.
    m_IsLaunched = true;
    StartRoutine(Flight());
}

engine::Routine MetaLogic::Flight() {
    m_Rocket->SetCurrentDesign(RocketDesign::Exterior);
    if (m_MetaAnimator) {
        m_MetaAnimator->StartRocketFlight();
    }
    if (m_MetaUI) {
        m_MetaUI->SetBottomMenuActive(false);
        m_MetaUI->SetTopMenuActive(false);
        // Tapped once, it has done its part: the launch leaves the scene.
        m_MetaUI->SetStartButtonActive(false);
    }
    if (m_Ticker) {
        // The ticker stands still for the flight and is resumed below, before the finale opens.
        m_Ticker->Pause();
    }
    // A kept hard-mode rocket has won before: the game is won again without a second report.
    if (!m_Meta->IsMetaCompleted) {
        // Marked before the report is posted, so anything that reads the state in answer to it
        // sees a finished rocket.
        m_Meta->IsMetaCompleted = true;
        m_Dispatcher->PostFinishMeta();
    }
    co_yield engine::WaitForSeconds{FlightSeconds};
    if (m_GameState) {
        // Set before the transfer, so the game already counts as won when the finale scene is
        // requested.
        m_GameState->Status = ProjectUtils::GameStatus::Won;
    }
    if (m_Ticker) {
        m_Ticker->Resume();
    }
    if (m_SceneTransfer) {
        m_SceneTransfer->OpenFinaleScene(true);
    }
}

void MetaLogic::ShowPanelForItem(const std::string& itemKey) {
    if (Quest* quest = FindQuest(itemKey)) {
        quest->ShowSelectPanel();
    }
}

bool MetaLogic::IsAnimationInProgress() const {
    // False while the scene lacks either animator, so a caller waiting for the end is not held up.
    return m_MetaAnimator && m_MetaAnimator->GetRocketAnimator() &&
           m_MetaAnimator->GetRocketAnimator()->IsAnimationInProgress();
}

void MetaLogic::ShowSpacePortAnimation() {
    if (m_MetaAnimator) {
        m_MetaAnimator->BuildMast();
    }
}

}  // namespace Meta::UI
