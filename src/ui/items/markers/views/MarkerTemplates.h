#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "ui/items/markers/views/MarkerBehaviour.h"
#include "ui/items/markers/views/MarkerGroupBehaviour.h"

namespace Markers {

// The red dot badge the screens put on their buttons and cells.
struct MarkerTemplates {
    static constexpr std::string_view ObjectName = "Marker";
    static constexpr std::string_view BadgeName = "Badge";
    static constexpr std::string_view Sprite = "marker";
    static constexpr float DefaultSize = 28.0f;

    // A "Marker" child of parent, by its top-left corner in the parent, holding the marker view and
    // its wobble, with the dot "Badge" as the part that shows.
    static MarkerBehaviour* AddMarker(engine::GameObject& parent, std::string markerName, float x, float y,
                                      float size = DefaultSize);
    // The same, named after the cell's item.
    static MarkerBehaviour* AddItemMarker(engine::GameObject& cell, float x, float y,
                                          float size = DefaultSize);
    // A badge in the top right corner of a main-view layer's button, named after the layer (a
    // layer of a tab per category, the partners', lights for each); nothing for a layer that has
    // no markers.
    static void AddLayerMarker(engine::GameObject& button, std::string_view layerName,
                               float size = DefaultSize);
    // The marker names of a layer's button; empty for a layer that has none.
    static std::vector<std::string> LayerMarkers(std::string_view layerName);
    // A badge in the top right corner of a section tab of a layer of levels, the jobs
    // ("JobSection<n>"), or of a tab per category, the partners ("Marital", then "Lovers"); nothing
    // for another tag or index.
    static void AddSectionMarker(engine::GameObject& tab, std::string_view tag, int index,
                                 float size = DefaultSize);
    // Empty for none.
    static std::string SectionMarker(std::string_view tag, int index);
    // A top-right badge on for any of the names.
    static MarkerGroupBehaviour* AddCornerMarker(engine::GameObject& parent, std::vector<std::string> names,
                                                 float size = DefaultSize);
};

// The badges that features below the item screens nest into their buttons, one a marker name:
// "Business" on the main view's business button, "Bank" on its bank button, "Meta" on its rocket
// button, "Goals" on its goals button, "CarsCollection" on its car list button.
struct MarkerBadgeTemplates {
    static constexpr float Size = 22.0f;
    static const std::vector<std::string>& Names();
    static void Register(engine::Templates& templates);
};

}  // namespace Markers
