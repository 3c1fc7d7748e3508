#include "ui/main/GameSceneBuilder.h"

#include "core/loop/Ticker.h"
#include "frame/objects/Injectable.h"
#include "frame/objects/TemplateSource.h"
#include "ui/calendar/CalendarAnimationBehaviour.h"
#include "ui/main/MainScreen.h"
#include "ui/settings/SettingsDialogTemplates.h"
#include "ui/settings/SettingsSwitchersTemplates.h"
#include "ui/speedup/SpeedUpTemplates.h"
#include "ui/topbar/TopBarTemplate.h"

namespace GameView {

namespace {

// Runs the days from the game scene's frames.
class GameLoopBehaviour final : public engine::Behaviour, public ProjectUtils::Injectable<GameLoopBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Ticker>>;
    void Init(di::Optional<Ticker> ticker) {
        if (auto* driver = GetComponent<TickerBehaviour>(); driver && ticker) {
            driver->Init(std::move(ticker));
        }
    }
};

}  // namespace

void GameSceneBuilder::Build(engine::Scene& scene) {
    MainScreen::Build(scene);
    engine::GameObject* loop = scene.Find("Canvas")->CreateChild("GameLoop");
    loop->AddComponent<TickerBehaviour>();
    loop->AddComponent<GameLoopBehaviour>();
}

void GameSceneBuilderInstaller::InstallBindings(di::Container& container) {
    container.Bind<ProjectUtils::ISceneBuilder>().To<GameSceneBuilder>().AsSingle();
    ProjectUtils::BindTemplates<GameTopBar::TopBarTemplate>(container);
    ProjectUtils::BindTemplates<SpeedUpTemplates>(container);
    ProjectUtils::BindTemplates<CalendarAnimation::CalendarTemplates>(container);
    ProjectUtils::BindTemplates<SettingsSwitchersTemplates>(container);
    ProjectUtils::BindTemplates<SettingsDialogTemplates>(container);
}

}  // namespace GameView
