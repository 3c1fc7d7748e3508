/*
 * Builds the row of three collection tabs under a parent and wires it to the menu behaviour that
 * drives it. Every tab is a toggle with its own item part, and the order of creation gives each
 * its index in the group.
 */
#include "collections/yacht/CollectionSectionTabs.h"

#include "collections/yacht/CollectionSectionMenu.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "util/buttons/ToggleGroupBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameCollection {

engine::GameObject* CollectionSectionTabs::Add(engine::GameObject& parent, ScreenKit::Rect at) {
    engine::GameObject* menu = parent.CreateChild("Sections");
    ScreenKit::PlaceTopLeft(*menu, at);
    auto* group = menu->AddComponent<ProjectUtils::ToggleGroupBehaviour>();
    const float width = at.Width / 3.0f;
    // Icons and names follow the order of CollectionType, since the menu casts a toggle index to
    // that enum.
    const char* icons[] = {"CarsCollection/CarsCollection1", "Icons/HouseCollection/House1",
                           "Icons/HouseCollection/Yacht"};
    const char* names[] = {"Cars", "House", "Yacht"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* tab = menu->CreateChild(names[i]);
        // Each tab gives up 4 points on either side. For a row 278 wide a third is about 92.7, so
        // tabs are about 84.7 wide with 8 between them.
        ScreenKit::PlaceTopLeft(*tab, width * static_cast<float>(i) + 4.0f, 0.0f, width - 8.0f, at.Height);
        ScreenKit::Icon(*tab, "section_off");
        auto* toggle = tab->AddComponent<engine::widgets::Toggle>();
        auto* on = ScreenKit::AddIcon(*tab, "On", {0.0f, 0.0f, width - 8.0f, at.Height}, "section_on");
        on->SetRaycastTarget(false);
        toggle->SetGraphic(on);
        auto* item = tab->AddComponent<CollectionSectionMenuItemBehaviour>();
        auto* icon =
            ScreenKit::AddIcon(*tab, "Icon", {(width - 8.0f) / 2.0f - 16.0f, 4.0f, 32.0f, 32.0f}, icons[i]);
        icon->SetRaycastTarget(false);
        auto* lock = ScreenKit::AddIcon(*tab, "Lock", {width - 30.0f, 2.0f, 18.0f, 18.0f}, "item_locked");
        lock->SetRaycastTarget(false);
        // Badge and LockHint stay unset, which SetUnlocked and ShowHint both allow.
        item->Icon = &icon->GetGameObject();
        item->Lock = &lock->GetGameObject();
        item->Button = toggle;
        group->m_Toggles.push_back(toggle);
    }
    // Index 1 is the house tab. The menu's UpdateView switches only the parts of a tab with an
    // item, so this stays in force.
    group->m_Toggles[1]->GetGameObject().SetActive(false);
    menu->AddComponent<CollectionSectionMenuBehaviour>()->Toggles = group;
    menu->AddComponent<GameView::ScreenUpdaterBehaviour>();
    return menu;
}

}  // namespace GameCollection
