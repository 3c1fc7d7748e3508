/*
 * Declares the controller component of the meta scene, which turns scene references and injected
 * services into quests, a rocket, tap activators and a launch. Services come in through Init, in
 * the order of the Inject list, and are kept in private members. Scene objects come in through
 * public fields, which MetaSceneBuilder fills once it has added the component to the canvas. Other
 * code then works through the public methods, which give out the quests and the rocket while this
 * class goes on owning them or sharing in them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/loop/Ticker.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "frame/Worker.h"
#include "frame/game/GameState.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/objects/Injectable.h"
#include "meta/activators/ActivatorsController.h"
#include "meta/model/GradesList.h"
#include "meta/model/MetaData.h"
#include "meta/model/QuestList.h"
#include "meta/progress/MetaQuestDispatcher.h"
#include "meta/quests/ICurrencyController.h"
#include "meta/quests/Quest.h"
#include "meta/scene/EngineOnVisualisator.h"
#include "meta/scene/FuelTankInfo.h"
#include "meta/scene/MetaAnimator.h"
#include "meta/scene/MetaControls.h"
#include "meta/scene/MetaUI.h"
#include "meta/scene/Rocket.h"
#include "meta/scene/RocketLaunchDispatcher.h"
#include "meta/scene/RocketLaunchManager.h"
#include "meta/scene/RocketPartVisualisatorInfo.h"
#include "meta/spaceport/ISpacePortAnimation.h"
#include "meta/spaceport/SpacePort.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/navigation/GameNavigator.h"
#include "util/time/cooldown/IServerTime.h"
#include "util/time/cooldown/RealtimeCooldown.h"

namespace Meta::UI {

// The meta scene's controller: one quest per part of the scene plus the fuel tank and the engine
// start, the rocket in its designs, the tap targets and their blockers. While the scene is open it
// plays the spaceport's animation for the run's controls.
class MetaLogic final : public engine::Behaviour,
                        public ProjectUtils::Injectable<MetaLogic>,
                        public SpacePortDialog::ISpacePortAnimation {
public:
    // FindQuest takes a string view, so these keys can be passed to it directly. ShowPanelForItem
    // takes a std::string, which a view doesn't turn into by itself, so a key has to be wrapped in
    // std::string first.
    static constexpr std::string_view WindowsKey = "Windows";
    static constexpr std::string_view AstronomyCabinKey = "AstronomyCabin";
    // The builder writes the same text as a literal into m_EngineOnInfo.Key. The two aren't linked
    // in code, so a change to one needs the same change to the other.
    static constexpr std::string_view EngineOnKey = "EngineOn";

    using Inject =
        di::Deps<Meta::RocketLogic::ICurrencyController, MetaSceneIntegration::MetaQuestDispatcher,
                 Meta::RocketLogic::MetaData, Meta::RocketLogic::QuestList, Meta::RocketLogic::GradesList,
                 ServerCooldown::IServerTime, ServerCooldown::RealtimeCooldown, ProjectUtils::Worker,
                 di::Optional<GameView::GameNavigator>, di::Optional<SpacePortDialog::SpacePort>,
                 di::Optional<RocketLaunchManager>, di::Optional<RocketLaunchDispatcher>,
                 di::Optional<GameView::DialogManager>, di::Optional<ProjectUtils::GameState>,
                 di::Optional<ProjectUtils::ISceneTransfer>, di::Optional<GameView::Ticker>,
                 di::Optional<MetaControls>>;
    // The parameters follow the Inject list one for one: eight required services first, then nine
    // optional ones from the navigator to the controls. A new dependency goes into both lists at
    // the same place.
    void Init(std::shared_ptr<Meta::RocketLogic::ICurrencyController> currency,
              std::shared_ptr<MetaSceneIntegration::MetaQuestDispatcher> dispatcher,
              std::shared_ptr<Meta::RocketLogic::MetaData> meta,
              std::shared_ptr<Meta::RocketLogic::QuestList> quests,
              std::shared_ptr<Meta::RocketLogic::GradesList> grades,
              std::shared_ptr<ServerCooldown::IServerTime> clock,
              std::shared_ptr<ServerCooldown::RealtimeCooldown> cooldown,
              std::shared_ptr<ProjectUtils::Worker> worker, di::Optional<GameView::GameNavigator> navigator,
              di::Optional<SpacePortDialog::SpacePort> spacePort,
              di::Optional<RocketLaunchManager> launchManager,
              di::Optional<RocketLaunchDispatcher> launchDispatcher,
              di::Optional<GameView::DialogManager> dialogs, di::Optional<ProjectUtils::GameState> gameState,
              di::Optional<ProjectUtils::ISceneTransfer> sceneTransfer, di::Optional<GameView::Ticker> ticker,
              di::Optional<MetaControls> controls);

    static constexpr std::string_view NotCompletedDialog = "MetaNotCompleted";
    static constexpr std::string_view LaunchGoalsDialog = "MetaLaunchGoals";
    static constexpr float FlightSeconds = 7.0f;

    // The start button: the launch, or the dialog that tells what is missing.
    void TryLaunch();
    bool IsLaunched() const { return m_IsLaunched; }

    // These two are sibling components on the same canvas, not owned by this one. The builder adds
    // them after this component, so both are null until it assigns them.
    MetaAnimator* m_MetaAnimator = nullptr;
    MetaUI* m_MetaUI = nullptr;
    // In the parts' parent, y up.
    engine::Vector2 m_ZoomPoint{};
    // RocketLayout::Build fills this list with hammer positions measured from the rocket's corner,
    // and the builder then moves them into the canvas's points.
    std::vector<RocketPartVisualisatorInfo> m_RocketPartInfos;
    FuelTankInfo m_FuelTankInfo;
    EngineOnVisualisatorInfo m_EngineOnInfo;

    void ShowPanelForItem(const std::string& itemKey);
    bool IsAnimationInProgress() const override;
    void ShowSpacePortAnimation() override;
    // Gives false while m_Activators is still empty, so a caller may ask before the activators are
    // made.
    bool IsAllowedActivators() const { return m_Activators && m_Activators->IsActivatorsEnabled(); }
    // Made in development mode only, and only where the build has the development tools.
    bool HasCheatPanel() const;

    const std::vector<std::shared_ptr<Meta::RocketLogic::Quest>>& Quests() const { return m_Quests; }
    // The result is a plain pointer and doesn't keep the quest alive. Code that must hold on to a
    // quest should copy its shared pointer from Quests().
    Meta::RocketLogic::Quest* FindQuest(std::string_view key) const;
    // The rocket stays owned by m_Rocket; the result is null as long as none has been made.
    Rocket* GetRocket() const { return m_Rocket.get(); }
    // The design the rocket takes as the scene opens.
    RocketDesign InitialDesign() const;

protected:
    // The builder assigns the public scene fields after AddComponent has returned, so code that
    // runs within that call would still find them at their defaults.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartMeta();
    void CreateQuests();
    void CreateActivators();
    void CreateCheatPanel();
    void SetSelectedGrades();
    void SwitchDesignOnce(std::string_view key, RocketDesign design);
    void WhenFinished(std::string_view key, std::function<void()> action);
    Meta::RocketLogic::QuestInfo InfoFor(
        const std::string& key, std::shared_ptr<Meta::RocketLogic::IQuestVisualisator> visualisator) const;
    bool IsSpacePortBuilt() const;
    engine::Routine Flight();

    std::shared_ptr<Meta::RocketLogic::ICurrencyController> m_Currency;
    std::shared_ptr<MetaSceneIntegration::MetaQuestDispatcher> m_Dispatcher;
    std::shared_ptr<Meta::RocketLogic::MetaData> m_Meta;
    std::shared_ptr<Meta::RocketLogic::QuestList> m_QuestList;
    std::shared_ptr<Meta::RocketLogic::GradesList> m_GradesList;
    std::shared_ptr<ServerCooldown::IServerTime> m_Clock;
    std::shared_ptr<ServerCooldown::RealtimeCooldown> m_Cooldown;
    std::shared_ptr<ProjectUtils::Worker> m_Worker;
    // From this member to m_Controls the services come from optional parameters. The plain shared
    // pointer no longer shows that, so keep in mind at each use that the service may be absent.
    std::shared_ptr<GameView::GameNavigator> m_Navigator;
    std::shared_ptr<SpacePortDialog::SpacePort> m_SpacePort;
    std::shared_ptr<RocketLaunchManager> m_LaunchManager;
    std::shared_ptr<RocketLaunchDispatcher> m_LaunchDispatcher;
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
    std::shared_ptr<ProjectUtils::GameState> m_GameState;
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_SceneTransfer;
    std::shared_ptr<GameView::Ticker> m_Ticker;
    std::shared_ptr<MetaControls> m_Controls;
    bool m_IsLaunched = false;

    // Members are destroyed in reverse order of declaration: the activators go before the rocket,
    // then the quests, the visualisators and at last this object's hold on the services. Keep that
    // order when adding a member that refers to another.
    std::vector<std::shared_ptr<RocketPartVisualisator>> m_PartVisualisators;
    std::shared_ptr<EngineOnVisualisator> m_EngineOn;
    std::vector<std::shared_ptr<Meta::RocketLogic::Quest>> m_Quests;
    std::unique_ptr<Rocket> m_Rocket;
    std::unique_ptr<Meta::RocketLogic::ActivatorsController> m_Activators;
#if LIFESIM_DEVELOPMENT_TOOLS
    // The member exists only with the macro set, so the class has a different layout in the two
    // kinds of build. Code that includes this header must be compiled with one and the same
    // setting. HasCheatPanel is declared either way, so its callers need no condition of their
    // own.
    std::unique_ptr<CheatPanelController> m_CheatPanel;
#endif
};

}  // namespace Meta::UI
