/*
 * Builds the badge objects for buttons and cells and works out which marker names light them.
 * AddBadge makes the holder with its dot and wobble; AddMarker then puts a single-name view on the
 * holder, AddCornerMarker a view of several names. The layer and section variants first turn a tag
 * into names and add nothing when there are none. MarkerBadgeTemplates registers a template per
 * name, through which a button can get its badge by path.
 */
#include "ui/items/markers/views/MarkerTemplates.h"

#include <utility>

#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"
#include "shell/navigation/IMetaMarkersInfo.h"
#include "shell/views/SharedViewParts.h"
#include "ui/items/markers/MarkersInstaller.h"
#include "ui/items/markers/views/MarkerAnimationBehaviour.h"
#include "ui/items/markers/views/NewBadgeBehaviour.h"
#include "util/ui/kit/Placement.h"
#include "util/ui/kit/ScreenKit.h"

namespace Markers {

namespace {

// The holder that stays active, and the dot in its middle that shows; the wobble turns the dot
// about its centre.
struct Badge {
    engine::GameObject* Holder;
    engine::GameObject* Dot;
    MarkerAnimationBehaviour* Animation;
};

Badge AddBadge(engine::GameObject& parent, float size) {
    engine::GameObject* holder = parent.CreateChild(std::string(MarkerTemplates::ObjectName));
    engine::GameObject* badge = holder->CreateChild(std::string(MarkerTemplates::BadgeName));
    ScreenKit::PlaceCentred(*badge, 0.0f, 0.0f, size, size);
    // Taps go to the button or cell under it.
    ScreenKit::Icon(*badge, MarkerTemplates::Sprite)->SetRaycastTarget(false);
    // Dark until a view's first refresh decides. The views sit on the holder, so hiding the dot
    // does not switch them off.
    badge->SetActive(false);
    auto* animation = holder->AddComponent<MarkerAnimationBehaviour>();
    animation->m_Target = &badge->GetRectTransform();
    return {holder, badge, animation};
}

}  // namespace

MarkerBehaviour* MarkerTemplates::AddMarker(engine::GameObject& parent, std::string markerName, float x,
                                            float y, float size) {
    const Badge badge = AddBadge(parent, size);
    ScreenKit::PlaceTopLeft(*badge.Holder, x, y, size, size);
    auto* marker = badge.Holder->AddComponent<MarkerBehaviour>();
    marker->m_Marker = std::move(markerName);
    marker->m_Target = badge.Dot;
    marker->m_Animation = badge.Animation;
    return marker;
}

std::vector<std::string> MarkerTemplates::LayerMarkers(std::string_view layerName) {
    using ItemsDefinition::CategoryLayer;
    // A layer of a tab per category lights for any of them.
    const ItemsDefinition::CategoryInfo* info = ItemsDefinition::FindCategory(layerName);
    if (info && info->Layer == CategoryLayer::Tabs) {
        // The group's names are returned whole: "Marital" gives "Marital" and "Lovers".
        return ItemsDefinition::ItemsCategory::GetGroup(layerName);
    }
    // Another layer has a marker of its own name if a requirement can guard it, as with
    // "Education"; "Health" is not among those names and ends up with an empty list.
    if (MarkersInstaller::RequirementGuardedNames().contains(layerName)) {
        return {std::string(layerName)};
    }
    return {};
}

MarkerGroupBehaviour* MarkerTemplates::AddCornerMarker(engine::GameObject& parent,
                                                       std::vector<std::string> names, float size) {
    const Badge badge = AddBadge(parent, size);
    // In the top right corner, 2 inside its edges.
    ScreenKit::Place(*badge.Holder, {1.0f, 1.0f}, {1.0f, 1.0f}, {-2.0f - size, -2.0f - size}, {-2.0f, -2.0f});
    auto* marker = badge.Holder->AddComponent<MarkerGroupBehaviour>();
    // A view that has not started keeps the names without refreshing, so the target and animation
    // can still be set after this.
    marker->SetMarkers(std::move(names));
    marker->m_Target = badge.Dot;
    marker->m_Animation = badge.Animation;
    return marker;
}

void MarkerTemplates::AddLayerMarker(engine::GameObject& button, std::string_view layerName, float size) {
    std::vector<std::string> names = LayerMarkers(layerName);
    if (!names.empty()) {
        AddCornerMarker(button, std::move(names), size);
    }
}

std::string MarkerTemplates::SectionMarker(std::string_view tag, int index) {
    using ItemsDefinition::CategoryLayer;
    using ItemsDefinition::ItemsCategory;
    const ItemsDefinition::CategoryInfo* info = ItemsDefinition::FindCategory(tag);
    if (index < 0 || !info) {
        return {};
    }
    if (info->Layer == CategoryLayer::Levels) {
        // The index counts from 0 and the names from 1: "Job" with 0 gives "JobSection1".
        return ItemsCategory::Section(tag, index);
    }
    if (info->Layer == CategoryLayer::Tabs) {
        std::vector<std::string> tabs = ItemsCategory::GetGroup(tag);
        // Past the last tab there is no name: "Marital" has two, so 1 gives "Lovers" and 2 an
        // empty string. The vector is a local one, so the name can be moved out of it.
        return static_cast<std::size_t>(index) < tabs.size()
                   ? std::move(tabs[static_cast<std::size_t>(index)])
                   : std::string();
    }
    return {};
}

void MarkerTemplates::AddSectionMarker(engine::GameObject& tab, std::string_view tag, int index, float size) {
    std::string name = SectionMarker(tag, index);
    if (!name.empty()) {
        AddCornerMarker(tab, {std::move(name)}, size);
    }
}

MarkerBehaviour* MarkerTemplates::AddItemMarker(engine::GameObject& cell, float x, float y, float size) {
    MarkerBehaviour* marker = AddMarker(cell, std::string(), x, y, size);
    // The marker was added with an empty name. NewBadgeBehaviour gets hold of the view because the
    // name depends on the item in the cell, which changes when the cell is reused.
    marker->GetGameObject().AddComponent<NewBadgeBehaviour>()->m_Marker = marker;
    return marker;
}

const std::vector<std::string>& MarkerBadgeTemplates::Names() {
    // Built on the first call and kept, so the reference stays valid for callers such as the loop
    // in Register.
    static const std::vector<std::string> names{std::string(ItemsDefinition::ItemsCategory::Business), "Bank",
                                                std::string(GameView::IMetaMarkersInfo::MarkerName), "Goals",
                                                "CarsCollection"};
    return names;
}

void MarkerBadgeTemplates::Register(engine::Templates& templates) {
    for (const std::string& name : Names()) {
        // The builder can run after this loop has ended, so it captures a copy of the name.
        templates.Register(GameView::SharedViewParts::MarkerBadgePath(name),
                           [name](engine::GameObject& root) {
                               // Over the whole button, so the dot sits in the button's own corner.
                               ScreenKit::Stretch(root);
                               MarkerTemplates::AddCornerMarker(root, {name}, Size);
                           });
    }
}

}  // namespace Markers
