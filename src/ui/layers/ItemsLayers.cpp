/*
 * Builds the job, marital and inventory layers in code as engine templates, and points the item
 * list inside a layer at the section a location asks for. Every template starts from the same
 * frame, a vertically scrolled lazy list below a strip of tabs. On the layer's root it then adds a
 * list builder, whose tab listeners change what the list shows. Opening a location goes to the
 * same builders: the navigator finds them below the layer's transform and gives each a section and
 * an item name.
 */
#include "ui/layers/ItemsLayers.h"

#include <string>

#include "core/items/ItemsNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "ui/scene/GameViewLayers.h"

namespace GameView {

using ItemsDefinition::ItemsCategory;
using ItemsListView::ItemsListBehaviour;

// Inventory has no case of its own in SectionOf, so a location that names only this layer ends up
// in the Food section.
std::vector<GameLayer> InventoryLayerNavigator::GetLayers() const {
    return {GameLayer::Inventory, GameLayer::Marital, GameLayer::Job};
}

// A location that carries its own section wins, and its value is returned as it is. The layer
// decides only for other kinds of location: GameLayer::Job gives ItemsCategory::Job, while
// GameLayer::Inventory falls through to Food.
std::string InventoryLayerNavigator::SectionOf(const GameLocation& location) {
    if (const auto* inventory = dynamic_cast<const InventoryGameLocation*>(&location)) {
        return inventory->Section();
    }
    switch (location.Layer()) {
        case GameLayer::Health:
            return std::string(ItemsCategory::Health);
        case GameLayer::Happiness:
            return std::string(ItemsCategory::Happiness);
        case GameLayer::Marital:
            return std::string(ItemsCategory::Marital);
        case GameLayer::Job:
            return std::string(ItemsCategory::Job);
        default:
            return std::string(ItemsCategory::Food);
    }
}

// The layer state is ignored, so a layer that is already open gets its list set again just like a
// new one. A location without an item passes an empty name, and a layer without a list builder is
// left as it is.
void InventoryLayerNavigator::OpenLocation(engine::RectTransform& transform, GameLayerState,
                                           const GameLocation& location) {
    const auto* inventory = dynamic_cast<const InventoryGameLocation*>(&location);
    const std::string item = inventory ? inventory->Item() : std::string();
    for (auto* builder :
         transform.GetGameObject().GetComponentsInChildren<ItemsListView::IItemsListBuilderBehaviour>(true)) {
        builder->SetList(SectionOf(location), item);
    }
}

namespace {

// Anchors are fractions of the parent's rectangle and offsets are distances from those anchors,
// with y growing upwards. A positive minimum and a negative maximum therefore shrink the object:
// {2, 4} and {-2, -4} leave a margin of 2 at the sides and 4 above and below.
void Place(engine::GameObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
           engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    engine::RectTransform& rt = object.GetRectTransform();
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    rt.SetOffsetMin(offsetMin);
    rt.SetOffsetMax(offsetMax);
}

// The full-size layer with its fade, a header strip of tabs and the scrolled list below it.
ItemsListBehaviour* BuildFrame(engine::GameObject& root) {
    Place(root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    root.AddComponent<engine::widgets::Image>()->SetSprite("panel");
    root.AddComponent<engine::widgets::CanvasGroup>();
    root.AddComponent<GameViewLayerAnimationBehaviour>();

    // The list fills the screen below the tabs; the cells are drawn for its width.
    engine::GameObject* scroll = root.CreateChild("Scroll");
    // The negative top offset uses the same HeaderHeight as the strip made by Tabs, so the two
    // meet without overlapping. Change the height through the constant only.
    Place(*scroll, {0, 0}, {1, 1}, {0, 0}, {0, -ItemsLayerTemplates::HeaderHeight});
    auto* scrollRect = scroll->AddComponent<engine::widgets::ScrollRect>();
    scrollRect->SetHorizontal(false);
    engine::GameObject* viewport = scroll->CreateChild("Viewport");
    Place(*viewport, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    viewport->AddComponent<engine::widgets::Image>();
    // The mask clips the rows to the viewport and needs a graphic on the same object to do so,
    // hence the Image added just before it. Hiding that graphic keeps the clipping but not the
    // picture.
    viewport->AddComponent<engine::widgets::Mask>()->SetShowMaskGraphic(false);
    engine::GameObject* content = viewport->CreateChild("Content");
    // Both anchors lie on the viewport's top edge and the offsets are zero, so the content starts
    // with the full width and no height.
    Place(*content, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    scrollRect->SetViewport(&viewport->GetRectTransform());
    scrollRect->SetContent(&content->GetRectTransform());

    auto* lazy = scroll->AddComponent<ItemsListView::ItemsLazyList>();
    lazy->SetScroll(scrollRect);
    lazy->SetOffsets({8.0f, 8.0f, 8.0f});
    // Rows out of sight give up their objects, so code that asks the list for a row's object must
    // be ready for null.
    lazy->SetItemsDisablePolicy(ProjectUtils::LazyListBase::ItemsDisablePolicy::ReleaseInvisible);
    auto* list = scroll->AddComponent<ItemsListBehaviour>();
    list->m_Items = lazy;
    return list;
}

// The strip hangs from the top edge of the layer: both anchors are at y = 1 and the lower offset
// reaches down by HeaderHeight.
engine::GameObject* Tabs(engine::GameObject& root) {
    engine::GameObject* tabs = root.CreateChild("Tabs");
    Place(*tabs, {0, 1}, {1, 1}, {0, -ItemsLayerTemplates::HeaderHeight}, {0, 0});
    return tabs;
}

// Gives the tab an equal share of the strip's width and returns its button so that the caller can
// attach the listener. With index 2 of 5 the tab spans 0.4 to 0.6 of the strip. The count must be
// above zero, and the index must be below it for the tab to stay inside the strip.
engine::widgets::Button* Tab(engine::GameObject& tabs, const std::string& name, int index, int count,
                             const std::string& label) {
    engine::GameObject* tab = tabs.CreateChild(name);
    const float from = static_cast<float>(index) / static_cast<float>(count);
    const float to = static_cast<float>(index + 1) / static_cast<float>(count);
    // The inset of 2 on each side leaves 4 units between neighbouring tabs.
    Place(*tab, {from, 0}, {to, 1}, {2, 4}, {-2, -4});
    tab->AddComponent<engine::widgets::Image>()->SetSprite("panel");
    engine::GameObject* text = tab->CreateChild("Label");
    Place(*text, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* caption = text->AddComponent<engine::widgets::Text>();
    caption->SetFontSize(20);
    caption->SetText(label);
    caption->SetAlignment(engine::widgets::HorizontalAlignment::Center,
                          engine::widgets::VerticalAlignment::Middle);
    return tab->AddComponent<engine::widgets::Button>();
}

// Makes a layer whose tabs select numbered sections. Tabs beyond the end of the labels show their
// number instead, so an empty vector with a count of 7 gives "1" to "7". Object names and these
// numbers start at one, but SetSection gets the index from zero: "Section3" selects section 2.
void BuildSections(engine::GameObject& root, int count, const std::vector<std::string>& labels) {
    ItemsListBehaviour* list = BuildFrame(root);
    auto* builder = root.AddComponent<ItemsListView::ItemsListSectionsBuilderBehaviour>();
    builder->m_List = list;
    builder->m_SectionsCount = count;
    engine::GameObject* tabs = Tabs(root);
    for (int i = 0; i < count; ++i) {
        const std::string label = i < static_cast<int>(labels.size()) ? labels[i] : std::to_string(i + 1);
        // The index is captured by value, so each tab keeps its own after the loop ends. The
        // builder is a plain pointer to a component on the layer's root, above the tabs in the
        // hierarchy.
        Tab(*tabs, "Section" + std::to_string(i + 1), i, count, label)->OnClick.AddListener([builder, i] {
            builder->SetSection(i);
        });
    }
}

// Job levels of the built-in career.
constexpr int JobLevels = 7;

void BuildJobLayer(engine::GameObject& root) {
    BuildSections(root, JobLevels, {});
    // BuildSections has to run first, because it adds the builder that is looked up here.
    root.AddComponent<ItemsListView::InventoryItemsRecreateBehaviour>()->m_BuilderBehaviour =
        root.GetComponent<ItemsListView::ItemsListSectionsBuilderBehaviour>();
}

void BuildMaritalLayer(engine::GameObject& root) {
    BuildSections(root, 2, {"💍", "💋"});
}

// These tabs choose by category name through SetList, with no item named, whereas the tabs of
// BuildSections choose by index.
void BuildInventoryLayer(engine::GameObject& root) {
    ItemsListBehaviour* list = BuildFrame(root);
    auto* builder = root.AddComponent<ItemsListView::ItemsListBuilderBehaviour>();
    builder->m_List = list;
    engine::GameObject* tabs = Tabs(root);
    const std::vector<std::pair<std::string_view, std::string>> sections{{ItemsCategory::Food, "🍔"},
                                                                         {ItemsCategory::Accommodation, "🏠"},
                                                                         {ItemsCategory::Clothes, "👕"},
                                                                         {ItemsCategory::Transport, "🚲"},
                                                                         {ItemsCategory::Education, "🎓"}};
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // Makes a string of its own from the view, which the listener then copies, so the section
        // name lives as long as the listener. It also serves as the name of the tab's object.
        const std::string section(sections[i].first);
        Tab(*tabs, section, static_cast<int>(i), static_cast<int>(sections.size()), sections[i].second)
            ->OnClick.AddListener([builder, section] { builder->SetList(section, {}); });
    }
}

}  // namespace

// The paths are the keys by which layers are instantiated, so they must match what the layer
// factory asks for, such as "Prefabs/JobLayer" for GameLayer::Job.
void ItemsLayerTemplates::Register(engine::Templates& templates) {
    templates.Register("Prefabs/JobLayer", &BuildJobLayer);
    templates.Register("Prefabs/MaritalLayer", &BuildMaritalLayer);
    templates.Register("Prefabs/InventoryLayer", &BuildInventoryLayer);
}

void ItemsLayersInstaller::InstallBindings(di::Container& container) {
    // The navigator's methods use no member state, so one shared instance can serve its three
    // layers.
    container.Bind<IGameLayerNavigator>().To<InventoryLayerNavigator>().AsSingle();
}

}  // namespace GameView
