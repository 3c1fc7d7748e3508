/*
 * Builds the object trees of the item layers and registers them as templates. Each layer starts
 * from one shared frame with a scrolled lazy list, and all but the welfare one add a strip of
 * tabs. In the job and marital layers the tab menu reports an index to a sections builder. In the
 * inventory layer tabs and list builder inform each other, so a tab can choose the list and a list
 * opened from elsewhere can switch its tab on. Frame, builder and tabs are created in that order,
 * because each step uses the objects of the one before.
 */
#include "ui/items/layers/ItemsLayerTemplates.h"

#include <string>
#include <vector>

#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "shell/guards/unlock/GuardUnlockInfo.h"
#include "shell/guards/views/GuardSectionButtonBehaviour.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"
#include "shell/scene/layers/WelfareLayerFactory.h"
#include "ui/items/factories/CellTemplates.h"
#include "ui/items/layers/BottomNavigationTemplate.h"
#include "ui/items/lists/InventoryItemsRecreateBehaviour.h"
#include "ui/items/lists/ItemsListBehaviour.h"
#include "ui/items/lists/ItemsListBuilderBehaviour.h"
#include "ui/items/lists/ItemsListSectionsBuilderBehaviour.h"
#include "ui/items/lists/sections/SectionMenuBehaviour.h"
#include "ui/items/lists/sections/SectionMenuToggleBehaviour.h"
#include "ui/items/markers/views/MarkerTemplates.h"
#include "ui/items/tutorial/TutorialItemStageStartOnEnterBehaviour.h"
#include "util/ui/LazyListBase.h"
#include "util/ui/LazyListBehaviour.h"
#include "util/ui/kit/Placement.h"
#include "util/ui/kit/ScreenKit.h"
#include "util/ui/kit/TextStyle.h"

namespace GameView {

using ItemsDefinition::ItemsCategory;
using ItemsListView::ItemsListBehaviour;

namespace {

using ScreenKit::Place;

// The full-size layer with its fade, a header strip of tabs and the scrolled list below it.
ItemsListBehaviour* BuildFrame(engine::GameObject& root, float header = ItemsLayerTemplates::HeaderHeight) {
    // Returns the list behaviour without giving it any content: the caller attaches it to the
    // builder that will fill it.
    ScreenKit::Stretch(root);
    ScreenKit::Icon(root, "panel");
    root.AddComponent<engine::widgets::CanvasGroup>();
    root.AddComponent<GameViewLayerAnimationBehaviour>();
    root.AddComponent<ItemsView::TutorialItemStageStartOnEnterBehaviour>();

    // The list fills the screen below the tabs; the cells are drawn for its width.
    engine::GameObject* scroll = root.CreateChild("Scroll");
    // Anchored to the whole layer with the header taken off the top; a header of 0 lets the list
    // use the full height.
    Place(*scroll, {0, 0}, {1, 1}, {0, 0}, {0, -header});
    auto* scrollRect = scroll->AddComponent<engine::widgets::ScrollRect>();
    scrollRect->SetHorizontal(false);
    engine::GameObject* viewport = scroll->CreateChild("Viewport");
    ScreenKit::Stretch(*viewport);
    ScreenKit::Icon(*viewport);
    // The image added just before gives the mask its shape, and is itself not drawn.
    viewport->AddComponent<engine::widgets::Mask>()->SetShowMaskGraphic(false);
    engine::GameObject* content = viewport->CreateChild("Content");
    // Pinned to the viewport's top edge at full width and with no height yet, so the rows start at
    // the top.
    Place(*content, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    scrollRect->SetViewport(&viewport->GetRectTransform());
    scrollRect->SetContent(&content->GetRectTransform());

    auto* lazy = scroll->AddComponent<ItemsListView::ItemsLazyList>();
    lazy->SetScroll(scrollRect);
    // The last offset is the space below the final row: 64 for the back button and 14 above and
    // below it, 92 in all. Without it that button would cover the end of the list.
    lazy->SetOffsets({8.0f, 8.0f, BottomNavigationTemplate::ListBottomInset});
    lazy->SetItemsDisablePolicy(ProjectUtils::LazyListBase::ItemsDisablePolicy::ReleaseInvisible);
    auto* list = scroll->AddComponent<ItemsListBehaviour>();
    list->m_Items = lazy;
    return list;
}

// The strip of tabs over the list, one toggle of one group each.
engine::GameObject* Tabs(engine::GameObject& root) {
    engine::GameObject* tabs = root.CreateChild("Tabs");
    // Hangs from the top edge, as high as the header that the frame leaves free. The inset of 4 on
    // each side is counted again in the tab width.
    Place(*tabs, {0, 1}, {1, 1}, {4, -ItemsLayerTemplates::HeaderHeight}, {-4, 0});
    // Must exist before the first tab, which looks the group up on this object.
    tabs->AddComponent<engine::widgets::ToggleGroup>();
    return tabs;
}

// A tab: a white raised panel while on, a flat grey one while off, with a number or an icon.
engine::widgets::Toggle* Tab(engine::GameObject& tabs, const std::string& name, int index, int count,
                             const std::string& label, const std::string& icon = {}) {
    // The tab is a fixed slot that takes the taps' toggle, and the panel inside it is the visible
    // part that changes size with the state.
    engine::GameObject* tab = tabs.CreateChild(name);
    const float from = static_cast<float>(index) / static_cast<float>(count);
    const float to = static_cast<float>(index + 1) / static_cast<float>(count);
    Place(*tab, {from, 0}, {to, 1}, {2, 0}, {-2, 0});
    // The panel has a fixed size, so its width is worked out from the canvas: 8 is the strip's
    // inset on both sides, 4 the tab's own. On a canvas 390 wide seven tabs get 382 / 7 - 4, about
    // 50.6 each. A change to either inset has to be repeated here.
    const float width = (engine::Engine::ReferenceCanvasSize.X - 8.0f) / static_cast<float>(count) - 4.0f;
    engine::GameObject* panel = tab->CreateChild("Panel");
    engine::RectTransform& rt = panel->GetRectTransform();
    rt.SetAnchorMin({0.5f, 0.0f});
    rt.SetAnchorMax({0.5f, 0.0f});
    // With the pivot at the bottom centre the panel keeps its foot 4 above the strip's lower edge,
    // and the taller on state grows upwards.
    rt.SetPivot({0.5f, 0.0f});
    rt.SetAnchoredPosition({0.0f, 4.0f});
    auto* looks = tab->AddComponent<ItemsListView::SectionMenuToggleBehaviour>();
    looks->m_Panel = ScreenKit::Icon(*panel);
    looks->m_ToggleOnState = {
        std::string(ItemsLayerTemplates::TabOnSprite), {width, 52.0f}, {255, 255, 255, 255}, 1.0f};
    // Off, the panel is 4 narrower and 8 lower than on.
    looks->m_ToggleOffState = {
        std::string(ItemsLayerTemplates::TabOffSprite), {width - 4.0f, 44.0f}, {255, 255, 255, 170}, 0.85f};
    // An icon wins over the label: the text is created only when the icon name is empty, as for
    // the job levels.
    if (!icon.empty()) {
        engine::GameObject* image = panel->CreateChild("Icon");
        Place(*image, {0.5f, 0.5f}, {0.5f, 0.5f}, {-16, -16}, {16, 16});
        looks->m_Icon = ScreenKit::Icon(*image, icon);
    } else {
        engine::GameObject* text = panel->CreateChild("Label");
        ScreenKit::Stretch(*text);
        ScreenKit::Label(*text,
                         ScreenKit::TextStyle{.Size = 20, .Colour = ItemsView::CellTemplates::Ink}.Centred())
            ->SetText(label);
    }
    auto* toggle = tab->AddComponent<engine::widgets::Toggle>();
    toggle->SetGroup(tabs.GetComponent<engine::widgets::ToggleGroup>());
    // The listener holds a plain pointer to a component of the tab, so it is tied to the tab's
    // lifetime and ends with it.
    toggle->OnValueChanged.AddListener(tab->GetLifetime(), [looks](bool isOn) { looks->SetState(isOn); });
    return toggle;
}

// A tab that its category's guard locks, explaining the lock when tapped.
void GuardTab(engine::widgets::Toggle& toggle, const std::string& category) {
    // Gives the guard no lock image, unlike the job tabs below.
    engine::GameObject& tab = toggle.GetGameObject();
    auto* guard = tab.AddComponent<GuardSectionButtonBehaviour>();
    guard->m_Tag = category;
    guard->m_Button = &toggle;
    tab.AddComponent<ScreenUpdaterBehaviour>();
}

// A layer of numbered sections; its menu asks the tab controller under the tag which tab to open.
// With categories, the tab of each is locked by its guard.
void BuildSections(engine::GameObject& root, const std::string& tag, const std::vector<std::string>& icons,
                   const std::vector<std::string>& categories = {}) {
    ItemsListBehaviour* list = BuildFrame(root);
    auto* builder = root.AddComponent<ItemsListView::ItemsListSectionsBuilderBehaviour>();
    builder->m_List = list;
    engine::GameObject* tabs = Tabs(root);
    auto* menu = tabs->AddComponent<ItemsListView::SectionMenuBehaviour>();
    menu->m_Tag = tag;
    const int count = static_cast<int>(icons.size());
    // Names and labels count from 1 while markers, guards and the menu count from 0: the first tab
    // is "Section1" but reports section 0.
    for (int i = 0; i < count; ++i) {
        engine::widgets::Toggle* toggle =
            Tab(*tabs, "Section" + std::to_string(i + 1), i, count, std::to_string(i + 1), icons[i]);
        Markers::MarkerTemplates::AddSectionMarker(toggle->GetGameObject(), tag, i, 16.0f);
        // The categories may be fewer than the icons, or none; tabs past their end get no guard
        // here.
        if (static_cast<std::size_t>(i) < categories.size()) {
            GuardTab(*toggle, categories[static_cast<std::size_t>(i)]);
        }
        // The position in this list is the section number that the menu reports, so the toggles
        // must be added in tab order.
        menu->m_Toggles.push_back(toggle);
    }
    menu->OnActiveToggleChanged.AddListener(root.GetLifetime(),
                                            [builder](int index) { builder->SetSection(index); });
    builder->m_Menu = menu;
}

// Job levels of the built-in career.
constexpr int JobLevels = 7;

// Every level's tab but the first opens with its job section; while shut it wears a lock and a tap
// explains the lock.
void GuardJobTabs(engine::GameObject& root) {
    // Finds the menu that BuildSections made, so it can run only after it.
    auto* menu = root.GetComponentInChildren<ItemsListView::SectionMenuBehaviour>(true);
    // Starts at 1 to leave the first level open. With seven levels the tabs "Section2" to
    // "Section7" get the tags of job sections 1 to 6.
    for (std::size_t i = 1; i < menu->m_Toggles.size(); ++i) {
        engine::widgets::Toggle* toggle = menu->m_Toggles[i];
        engine::GameObject& tab = toggle->GetGameObject();
        engine::widgets::Image* lock = ScreenKit::Icon(*tab.CreateChild("Lock"), "item_locked");
        lock->SetRaycastTarget(false);
        // In the top left corner: the top right one is the marker's.
        Place(lock->GetGameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {2.0f, -20.0f}, {20.0f, -2.0f});
        auto* guard = tab.AddComponent<GameView::GuardSectionButtonBehaviour>();
        guard->m_Tag = ItemsCategory::JobSection(static_cast<int>(i));
        guard->m_Button = toggle;
        guard->m_Icon = lock;
        guard->m_LockedSprite = "item_locked";
        tab.AddComponent<GameView::ScreenUpdaterBehaviour>();
    }
}

void BuildJobLayer(engine::GameObject& root) {
    // Seven empty icon names: the length sets the number of tabs, and the empty names make them
    // show their numbers.
    BuildSections(root, std::string(ItemsCategory::Job), std::vector<std::string>(JobLevels));
    GuardJobTabs(root);
    root.AddComponent<ItemsListView::InventoryItemsRecreateBehaviour>()->m_BuilderBehaviour =
        root.GetComponent<ItemsListView::ItemsListSectionsBuilderBehaviour>();
}

// A tab per category of the group, with the category's icon.
void BuildMaritalLayer(engine::GameObject& root) {
    std::vector<std::string> icons;
    const std::vector<std::string> partners = ItemsCategory::GetGroup(ItemsCategory::Marital);
    for (const std::string& category : partners) {
        // Icons and partners keep the same order and length, so every tab is locked by the guard
        // of the category whose icon it wears. Each category of the group must be in the table, as
        // the result is used directly.
        icons.emplace_back(ItemsDefinition::FindCategory(category)->Icon);
    }
    BuildSections(root, std::string(ItemsCategory::Marital), icons, partners);
}

void BuildInventoryLayer(engine::GameObject& root) {
    ItemsListBehaviour* list = BuildFrame(root);
    auto* builder = root.AddComponent<ItemsListView::ItemsListBuilderBehaviour>();
    builder->m_List = list;
    engine::GameObject* tabs = Tabs(root);
    // The categories the category table puts on this layer, with their icons.
    std::vector<std::pair<std::string_view, std::string>> sections;
    // The table's order becomes the order of the tabs.
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        if (info.Layer == ItemsDefinition::CategoryLayer::Inventory) {
            sections.emplace_back(info.Name, info.Icon);
        }
    }
    std::vector<engine::widgets::Toggle*> toggles;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::string section(sections[i].first);
        // The label is left empty, so a category without an icon would get a blank tab.
        engine::widgets::Toggle* toggle = Tab(*tabs, section, static_cast<int>(i),
                                              static_cast<int>(sections.size()), {}, sections[i].second);
        Markers::MarkerTemplates::AddLayerMarker(toggle->GetGameObject(), section, 16.0f);
        toggle->OnValueChanged.AddListener(root.GetLifetime(), [builder, section](bool isOn) {
            // Two things are filtered out. A tab going off asks for nothing, since the tab going
            // on does. And when a list opened from elsewhere switches its tab on, the category
            // already matches, so the list is not set a second time with an empty item in place of
            // the one asked for.
            if (isOn && builder->Category() != section) {
                builder->SetList(section, {});
            }
        });
        toggles.push_back(toggle);
    }
    // The tab of the shown list is on, whoever asked for the list.
    builder->m_OnListChanged.AddListener(tabs->GetLifetime(),
                                         [toggles, sections](const std::string& category) {
                                             // Toggles and sections share their indices. Both are
                                             // captured by value because the listener outlives
                                             // this function. A category without a tab here
                                             // changes nothing.
                                             for (std::size_t i = 0; i < sections.size(); ++i) {
                                                 if (sections[i].first == category) {
                                                     toggles[i]->SetIsOn(true);
                                                 }
                                             }
                                         });
}

// Health and happiness: one template for both layers, the list of the layer's own section.
void BuildWelfareLayer(engine::GameObject& root) {
    // No header and no tabs, so nothing inside the layer selects a list; the section has to be set
    // from outside.
    ItemsListBehaviour* list = BuildFrame(root, 0.0f);
    root.AddComponent<ItemsListView::ItemsListBuilderBehaviour>()->m_List = list;
}

}  // namespace

void ItemsLayerTemplates::Register(engine::Templates& templates) {
    // These paths are the names by which the layers are created, so renaming one means changing
    // whoever asks for it as well.
    templates.Register("Prefabs/JobLayer", &BuildJobLayer);
    templates.Register("Prefabs/MaritalLayer", &BuildMaritalLayer);
    templates.Register("Prefabs/InventoryLayer", &BuildInventoryLayer);
    templates.Register(WelfareLayerFactory::Path, &BuildWelfareLayer);
}

}  // namespace GameView
