/*
 * Nests templates by path under a parent, so callers need not know whether a screen registered
 * them; an absent template yields null instead of an instance.
 */
#include "shell/views/SharedViewParts.h"

#include "engine/Engine.h"
#include "engine/Templates.h"

namespace GameView {

namespace {

engine::GameObject* AddIfRegistered(engine::GameObject& parent, std::string_view path) {
    engine::Templates& templates = parent.GetEngine().GetTemplates();
    return templates.Has(path) ? templates.Instantiate(path, &parent) : nullptr;
}

}  // namespace

// For the name "New" the path is "Prefabs/MarkerBadges/New".
std::string SharedViewParts::MarkerBadgePath(std::string_view markerName) {
    return std::string(MarkerBadgeFolder) + std::string(markerName);
}

engine::GameObject* SharedViewParts::AddMarkerBadge(engine::GameObject& parent, std::string_view markerName) {
    // The temporary path string lives until the call ends, so the view on it holds.
    return AddIfRegistered(parent, MarkerBadgePath(markerName));
}

IWorkAnimation* SharedViewParts::AddWorkAnimation(engine::GameObject& parent) {
    engine::GameObject* tools = AddIfRegistered(parent, WorkAnimationPath);
    // The search takes in inactive children, so tools that start hidden are still found.
    return tools ? tools->GetComponentInChildren<IWorkAnimation>(true) : nullptr;
}

engine::GameObject* SharedViewParts::AddStoreItemButton(engine::GameObject& parent) {
    return AddIfRegistered(parent, StoreItemButtonPath);
}

void SharedViewParts::SetStoreItemName(engine::GameObject& object, std::string_view itemName) {
    for (IStoreItemHolder* holder : object.GetComponentsInChildren<IStoreItemHolder>(true)) {
        holder->SetItemName(itemName);
    }
}

}  // namespace GameView
