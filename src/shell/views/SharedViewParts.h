#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"

namespace GameView {

// The tools at work over an icon while its item counts down.
class IWorkAnimation {
public:
    virtual ~IWorkAnimation() = default;
    // The tools of the category; one without a pair keeps the tools it has.
    virtual void SetCategory(std::string_view category) = 0;
    virtual void PlayAnim() = 0;
    virtual void StopAnimImmediately() = 0;
};

// A store item's buy button as the store makes it, nested in the cells of screens that cannot see
// the store: they hand it the name of the item it sells.
class IStoreItemHolder {
public:
    virtual ~IStoreItemHolder() = default;
    // The store's item of the name; none for a name its catalogue lacks.
    virtual void SetItemName(std::string_view itemName) = 0;
};

// Views the item screens make and features below them put into their own templates: the feature
// nests the part's template and goes without the part where no screen registered it.
struct SharedViewParts {
    static constexpr std::string_view MarkerBadgeFolder = "Prefabs/MarkerBadges/";
    static constexpr std::string_view WorkAnimationPath = "Prefabs/WorkAnimation";
    // The store's buy button (its price, its bought and loading faces, a discount), this size.
    static constexpr std::string_view StoreItemButtonPath = "Prefabs/StoreItemButton";
    static constexpr float StoreItemButtonWidth = 112.0f;
    static constexpr float StoreItemButtonHeight = 40.0f;

    static std::string MarkerBadgePath(std::string_view markerName);
    // The badge over parent's top right corner, lit while the marker of that name is on; null
    // where none is registered.
    static engine::GameObject* AddMarkerBadge(engine::GameObject& parent, std::string_view markerName);
    // The tools, the size of parent (an icon); null where none are registered.
    static IWorkAnimation* AddWorkAnimation(engine::GameObject& parent);
    // The store's buy button under parent; null where the store registered none.
    static engine::GameObject* AddStoreItemButton(engine::GameObject& parent);
    // Every store button of the object and its children, inactive ones included, takes the name.
    static void SetStoreItemName(engine::GameObject& object, std::string_view itemName);
};

}  // namespace GameView
