/*
 * Builds the house screen and its card as trees of objects in code, and registers the two builders
 * under their template paths. The layer builder sets up a scrolling list and tells it the path and
 * height of the card, so that cards can be created from the second builder. The card builder makes
 * the child objects, adds the behaviours and hands each behaviour pointers to the parts it
 * controls. Child names are part of the contract, because lookups such as "Active/Buy" go by them,
 * and sizes and paths shared by both builders come from HouseTemplates.
 */
#include "collections/houses/view/HouseTemplates.h"

#include "store/view/StoreViewTemplates.h"

#include <string>

#include "collections/houses/view/HouseScreens.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"
#include "shell/scene/layers/LayerRoot.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameCollection {

namespace {

using engine::GameObject;
using engine::widgets::Image;
using engine::widgets::Text;
using ScreenKit::Place;
using ScreenKit::Stretch;

constexpr float HousesMargin = 16.0f;
constexpr engine::Rgba HousesInk{0x2B, 0x3A, 0x55, 0xFF};
constexpr engine::Rgba HousesGold{0xB2, 0x7A, 0x00, 0xFF};
constexpr engine::Rgba HousesWhite{0xFF, 0xFF, 0xFF, 0xFF};
// The base for the texts here. The With calls work on a constant, so they give a changed copy and
// leave this one as it is. Labels are no raycast targets, so they don't catch touches meant for
// what lies beneath.
constexpr ScreenKit::TextStyle HousesText =
    ScreenKit::TextStyle{.Colour = HousesInk, .RaycastTarget = false}.Centred().WithWrap(false);

// Makes an empty named child, with its rectangle measured from the parent's top left corner. The
// card uses it for the state panels, which can then be switched on and off as whole objects.
GameObject* AddHousePanel(GameObject& parent, const char* name, ScreenKit::Rect at) {
    GameObject* object = parent.CreateChild(name);
    ScreenKit::PlaceTopLeft(*object, at);
    return object;
}

// Text and buttons form a column that starts at 134, right of the icon. Its width is W - 146,
// which is 358 - 146 = 212, so it ends at 346 and leaves 12 units at the right edge.
void BuildCard(GameObject& root) {
    constexpr float W = HouseTemplates::CardWidth;
    constexpr float H = HouseTemplates::CardHeight;
    root.GetRectTransform().SetSizeDelta({W, H});
    auto* card = root.AddComponent<HouseCollectionItemBehaviour>();
    // The panel is 206 - 8 = 198 units high, which leaves a strip of 8 at the bottom of the card
    // as a gap to the next one.
    Image* background = ScreenKit::AddIcon(root, "Background", {0.0f, 0.0f, W, H - 8.0f}, "panel");
    background->SetRaycastTarget(false);
    card->m_Background = {"panel", "bank_panel_active", background};
    card->m_Icon = ScreenKit::AddIcon(root, "Icon", {12.0f, 12.0f, 110.0f, 110.0f});
    card->m_Icon->SetRaycastTarget(false);
    // A long house name shrinks from size 22 down to 12, because the style does not wrap.
    Text* title = ScreenKit::AddLabel(root, "Title", {134.0f, 12.0f, W - 146.0f, 32.0f},
                                      HousesText.WithSize(22).ShrinkingTo(12));
    card->m_Title = {HousesInk, HousesGold, title};
    auto* stars = root.AddComponent<HouseStarFormatter>();
    stars->m_Label =
        ScreenKit::AddLabel(root, "Stars", {134.0f, 46.0f, W - 146.0f, 26.0f}, HousesText.WithSize(18));
    stars->m_Format = std::string(HouseTemplates::StarsFormat);

    // The four state panels Idle, Completed, Cooldown and Active share this one rectangle, so they
    // would cover each other if several were active together. The 40-unit icons are centred in it:
    // (212 - 40) / 2 = 86 from the left and 4 from the top of 48.
    constexpr ScreenKit::Rect Bottom{134.0f, 80.0f, W - 146.0f, 48.0f};
    GameObject* idle = AddHousePanel(root, "Idle", Bottom);
    ScreenKit::AddIcon(*idle, "Lock", {(Bottom.Width - 40.0f) / 2.0f, 4.0f, 40.0f, 40.0f}, "item_locked")
        ->SetRaycastTarget(false);
    card->m_IdleState = idle;
    GameObject* completed = AddHousePanel(root, "Completed", Bottom);
    ScreenKit::AddIcon(*completed, "Mark", {(Bottom.Width - 40.0f) / 2.0f, 4.0f, 40.0f, 40.0f},
                       "toggle_check")
        ->SetRaycastTarget(false);
    card->m_CompletedState = completed;

    GameObject* cooldown = AddHousePanel(root, "Cooldown", Bottom);
    auto* countdown = cooldown->AddComponent<CooldownBehaviour>();
    // The label belongs to the panel and not to the card, so it disappears together with the panel
    // when the state changes.
    countdown->m_Label = ScreenKit::AddLabel(*cooldown, "Label", {0.0f, 0.0f, Bottom.Width, Bottom.Height},
                                             HousesText.WithSize(20));
    countdown->m_String = std::string(HouseTemplates::CountdownFormat);
    cooldown->AddComponent<GameView::ScreenUpdaterBehaviour>();
    card->m_CooldownState = cooldown;

    GameObject* active = AddHousePanel(root, "Active", Bottom);
    engine::widgets::Button* button =
        ScreenKit::AddButton(*active, "Buy", {0.0f, 0.0f, Bottom.Width, Bottom.Height}, "button");
    // The button's own transition is off, because the states behaviour added next is given the
    // sprites for the normal, pressed and disabled looks.
    button->SetTransition(engine::widgets::Selectable::Transition::None);
    auto* states = button->GetGameObject().AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
    states->m_Button = button;
    states->m_Label = ScreenKit::AddCaption(*button, HousesText.WithColour(HousesWhite).WithSize(20));
    states->m_NormalState = {"button", "button_pressed", HousesWhite};
    // Both sprite names are the same, so pressing a disabled button doesn't change its picture.
    states->m_DisabledState = {"button_disabled", "button_disabled", HousesWhite};
    auto* buy = button->GetGameObject().AddComponent<HouseCollectionBuyBehaviour>();
    // The buy behaviour reaches the button's look through the states behaviour, so that one has to
    // exist first.
    buy->m_StatesBehaviour = states;
    button->GetGameObject().AddComponent<GameView::ScreenUpdaterBehaviour>();
    card->m_ActiveState = active;
    // Sits across the top right corner: it starts at 358 - 20 = 338, reaches 360, which is 2
    // beyond the card, and begins 6 above its top edge.
    Image* badge = ScreenKit::AddIcon(root, "Badge", {W - 20.0f, -6.0f, 22.0f, 22.0f}, "marker");
    badge->SetRaycastTarget(false);
    // Keeps the object, not the image, so the badge is shown or hidden by its active flag like the
    // state panels.
    card->m_Badge = &badge->GetGameObject();
    // The store sells the house as well, for money.
    card->m_StoreItem =
        StoreView::StoreViewTemplates::AddItemButton(root, "StoreItem", {134.0f, 140.0f, W - 146.0f, 48.0f});
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
}

// The list behaviour is wired last, because it needs the lazy list, which in turn needs the scroll
// made before it.
void BuildHousesLayer(GameObject& root) {
    GameView::BuildLayerRoot(root);
    ScreenKit::Translate(
        *ScreenKit::AddLabel(root, "Title", {HousesMargin, 24.0f, HouseTemplates::CardWidth, 40.0f},
                             HousesText.WithSize(28)),
        "GUI/HousesTitle");
    GameObject* list = root.CreateChild("List");
    // Anchored to the full size of the layer and then inset, so the list grows with the screen
    // while its margins stay fixed.
    Place(*list, {0.0f, 0.0f}, {1.0f, 1.0f}, {HousesMargin, 96.0f}, {-HousesMargin, -72.0f});
    auto* scroll = ScreenKit::VerticalScroll(*list);
    auto* lazy = list->AddComponent<HouseCollectionItemsListBehaviour::List>();
    lazy->SetScroll(scroll);
    lazy->SetOffsets({8.0f, 8.0f, 8.0f});
    auto* houses = list->AddComponent<HouseCollectionItemsListBehaviour>();
    houses->m_List = lazy;
    houses->m_CardTemplate = std::string(HouseTemplates::CardPath);
    // Must agree with the height BuildCard gives its root, or the rows would overlap or drift
    // apart; both read the same constant.
    houses->m_CardHeight = HouseTemplates::CardHeight;
}

}  // namespace

// Has to run before the layer or a card is created by path. The layer's path comes from
// GameLayerFactory, so whoever opens the layer through the factory's path finds this builder.
void HouseTemplates::Register(engine::Templates& templates) {
    templates.Register(GameView::GameLayerFactory::PathOf(GameView::GameLayer::HouseCollection),
                       &BuildHousesLayer);
    templates.Register(std::string(CardPath), &BuildCard);
}

}  // namespace GameCollection
