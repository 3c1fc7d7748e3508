/*
 * Builds the inventory pictures in code and registers the builder under the template path. One
 * provider on the root serves both categories through a node for each. A node's event carries a
 * category and an item name to the two behaviours on that category's plate: one picks the sprite,
 * the other shows or hides the plate.
 */
#include "ui/inventory/InventoryImageTemplates.h"

#include <string>

#include "core/items/ItemsCategory.h"
#include "engine/GameObject.h"
#include "ui/character/portrait/CharacterInventoryProviderBehaviour.h"
#include "ui/inventory/InventoryImageBehaviour.h"
#include "ui/inventory/InventoryVisibilityBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace InventoryView {

namespace {

using T = InventoryImageTemplates;
using ItemsDefinition::ItemsCategory;

constexpr float Gap = 10.0f;
constexpr float Margin = 16.0f;
constexpr float Inset = 8.0f;

// One picture: a plate, the item's image on it; the provider's node of its category drives both.
void AddPicture(engine::GameObject& root, GameView::CharacterInventoryProviderBehaviour& provider,
                std::string_view category, float x) {
    engine::GameObject* plate = root.CreateChild(std::string(category));
    ScreenKit::PlaceTopLeft(*plate, x, 0.0f, T::PictureSize, T::PictureSize);
    ScreenKit::Icon(*plate, "inventory_plate")->SetRaycastTarget(false);
    engine::GameObject* picture = plate->CreateChild("Image");
    // The inset applies on both sides, so the picture is 80 - 2 * 8 = 64 units square within its
    // plate.
    ScreenKit::PlaceTopLeft(*picture, Inset, Inset, T::PictureSize - 2.0f * Inset,
                            T::PictureSize - 2.0f * Inset);
    auto* image = plate->AddComponent<InventoryImageBehaviour>();
    image->m_Image = ScreenKit::Icon(*picture);
    image->m_Image->SetRaycastTarget(false);
    // Nothing has been looked up yet, so the image stays off until SetImage finds a sprite.
    image->m_Image->SetEnabled(false);
    auto* visibility = plate->AddComponent<InventoryVisibilityBehaviour>();
    // The plate starts hidden and is switched on by the listener below, which calls the behaviours
    // directly and so reaches them while the plate is inactive.
    plate->SetActive(false);
    // The listener keeps raw pointers to components of a child of the root, which is why it is
    // registered with the root's lifetime.
    provider.AddNode(std::string(category))
        .OnItemChanged.AddListener(root.GetLifetime(),
                                   [image, visibility](const std::string& c, const std::string& n) {
                                       image->SetImage(c, n);
                                       visibility->SetVisibility(c, n);
                                   });
}

void BuildInventory(engine::GameObject& root) {
    // Centred along the bottom, between the mini-games and the settings controls.
    constexpr float Width = 2.0f * T::PictureSize + Gap;
    ScreenKit::PlaceAt(root, {0.5f, 0.0f}, {0.0f, Margin}, {Width, T::PictureSize});
    auto* provider = root.AddComponent<GameView::CharacterInventoryProviderBehaviour>();
    AddPicture(root, *provider, ItemsCategory::Accommodation, 0.0f);
    // The second plate starts at 80 + 10 = 90 and ends at 170, exactly the root's width of 2 * 80
    // + 10.
    AddPicture(root, *provider, ItemsCategory::Transport, T::PictureSize + Gap);
}

}  // namespace

void InventoryImageTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &BuildInventory);
}

}  // namespace InventoryView
