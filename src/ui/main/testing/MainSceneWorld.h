#pragma once

#include "shell/hints/HintsLayerTemplate.h"
#include "shell/hints/PopUpHintInstaller.h"
#include "shell/scene/testing/SceneWorld.h"
#include "ui/achievements/BestItemsTemplates.h"
#include "ui/calendar/CalendarTemplates.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/profile/CharacterInfoTemplates.h"
#include "ui/items/layers/BottomNavigationTemplate.h"
#include "ui/items/layers/ItemsLayerTemplates.h"
#include "ui/items/payments/PaymentsPanelTemplate.h"
#include "ui/main/MainScreen.h"
#include "ui/settings/SettingsDialogTemplates.h"
#include "ui/settings/SettingsSwitchersTemplates.h"
#include "ui/speedup/SpeedUpTemplates.h"
#include "ui/topbar/TopBarTemplate.h"

namespace GameView::Testing {

// The game scene as the game shows it: the frame with the screens in their places, every template
// of the scene, and the hints among the scene's installers.
class MainSceneWorld : public SceneWorld {
public:
    MainSceneWorld() {
        // The templates the game scene is built from, as their features' installers bind them.
        engine::Templates& templates = Engine->GetTemplates();
        HintsLayerTemplate::Register(templates);
        GameTopBar::TopBarTemplate::Register(templates);
        SpeedUpTemplates::Register(templates);
        CharacterView::CharacterTemplates::Register(templates);
        CalendarAnimation::CalendarTemplates::Register(templates);
        CharacterInfoTemplates::Register(templates);
        SettingsSwitchersTemplates::Register(templates);
        SettingsDialogTemplates::Register(templates);
        BestItemsTemplates::Register(templates);
        ItemsLayerTemplates::Register(templates);
        PaymentsView::PaymentsPanelTemplate::Register(templates);
        BottomNavigationTemplate::Register(templates);
        Content = MainScreen::Content();
    }

    void InstallScene() {
        SceneWorld::InstallScene();
        Container.Install<PopUpHintInstaller>();
    }
};

}  // namespace GameView::Testing
