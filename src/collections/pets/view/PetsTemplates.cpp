/*
 * Builds the object trees of the pets screen in code: the full layer, the list's icon, the main
 * view's button and three dialogs. Register ties a builder to each template path, and a builder
 * receives an empty root, adds children at fixed positions, attaches the behaviours and fills
 * their fields with pointers to those children. No pet data is read here; the behaviours are left
 * to fill in names, sprites and counts, while fixed texts are set through translation keys. Since
 * the behaviours hold plain pointers into the tree, a part has to be created before the field that
 * refers to it is set.
 */
#include "collections/pets/view/PetsTemplates.h"

#include "store/view/StoreViewTemplates.h"

#include <string>

#include "ads/launch/RewardedVideoDialogTemplates.h"
#include "ads/launch/RewardedVideoPanelBehaviour.h"
#include "collections/pets/view/PetsScreens.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/scene/MainViewButtonColumn.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"
#include "shell/scene/layers/LayerRoot.h"
#include "util/ui/kit/ScreenKit.h"

namespace PetsView {

namespace {

using engine::GameObject;
using engine::widgets::Image;
using engine::widgets::Text;
using ScreenKit::Place;
using ScreenKit::Stretch;
using Templates = PetsTemplates;

// The content width that the layer's title, info block and panel share; positions inside them are
// worked out from it, so changing it moves centred and right-aligned parts along.
constexpr float PetsWidth = 358.0f;
constexpr float PetsMargin = 16.0f;
constexpr engine::Rgba PetsInk{0x2B, 0x3A, 0x55, 0xFF};
constexpr engine::Rgba PetsRuined{0xC0, 0x39, 0x2B, 0xFF};
constexpr engine::Rgba PetsWhite{0xFF, 0xFF, 0xFF, 0xFF};
// Base style of the screen's labels: centred, on one line and with no raycast target, so a label
// doesn't catch touches meant for a button. A label that needs several lines has to turn wrapping
// back on, as "Details" does.
constexpr ScreenKit::TextStyle PetsText =
    ScreenKit::TextStyle{.Colour = PetsInk, .RaycastTarget = false}.Centred().WithWrap(false);
constexpr ScreenKit::TextStyle PetsCaption = PetsText.WithColour(PetsWhite);
// Used twice in AddVideoButton, as the bar's built width and as the view's m_MinWidth; the two
// have to agree.
constexpr float BarMinWidth = 12.0f;

// Gives the object a screen updater. The builders call it last, once the behaviour's fields are
// filled in.
void Refreshed(GameObject& object) {
    object.AddComponent<GameView::ScreenUpdaterBehaviour>();
}

// A decorative image that takes no touches, so that it can lie over a button or beside one without
// blocking it. With no sprite given the image starts empty, for a behaviour to set later.
Image* AddPicture(GameObject& parent, const char* name, ScreenKit::Rect at, std::string_view sprite = {}) {
    Image* image = ScreenKit::AddIcon(parent, name, at, sprite);
    image->SetRaycastTarget(false);
    return image;
}

// A bare container placed from the parent's top left corner. Children measure from the container,
// so moving it moves the whole group.
GameObject* AddEmpty(GameObject& parent, const char* name, ScreenKit::Rect at) {
    GameObject* object = parent.CreateChild(name);
    ScreenKit::PlaceTopLeft(*object, at);
    return object;
}

// A video button with its progress bar and count, refreshed on every post.
PetVideoButtonBehaviour* AddVideoButton(GameObject& parent, ScreenKit::Rect at,
                                        Ads::RewardedVideoLocation location) {
    engine::widgets::Button* button = ScreenKit::AddButton(parent, "Video", at, "bar_background");
    GameObject& object = button->GetGameObject();
    GameObject* bar = object.CreateChild("Bar");
    // Anchored to the left edge over the button's full height, so the offsets alone set the width:
    // from 0 to 12. Progress can then be shown by changing the transform's width, which is why the
    // view gets the RectTransform and not the image.
    Place(*bar, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {BarMinWidth, 0.0f});
    ScreenKit::Icon(*bar, "button_video")->SetRaycastTarget(false);
    auto* view = object.AddComponent<PetVideoButtonBehaviour>();
    view->m_ProgressBar = &bar->GetRectTransform();
    view->m_MinWidth = BarMinWidth;
    view->m_Label = ScreenKit::AddCaption(*button, PetsCaption.WithSize(18));
    // The mark is centred vertically for whatever height the caller passes: 8 from the top in the
    // info block's 44 high button, 6 in a skin slot's 40 high one.
    AddPicture(object, "Mark", {4.0f, (at.Height - 28.0f) / 2.0f, 28.0f, 28.0f}, "rewarded_video");
    view->m_VideoComponent = Ads::RewardedVideoLaunchBehaviour::AddTo(*button, location);
    Refreshed(object);
    return view;
}

// A button whose caption is a translation key, not a finished text; the caption gets its words
// from Translate.
engine::widgets::Button* AddTextButton(GameObject& parent, const char* name, ScreenKit::Rect at,
                                       const char* sprite, std::string_view key) {
    engine::widgets::Button* button = ScreenKit::AddButton(parent, name, at, sprite);
    ScreenKit::Translate(*ScreenKit::AddCaption(*button, PetsCaption.WithSize(18)), key);
    return button;
}

// Fills the info block and the fields of its view. The view must already sit on the info object:
// the click listeners keep a raw pointer to it and are registered under that object's lifetime, so
// both end together. Several parts share one place and depend on the view to show the right one.
void BuildInfo(GameObject& info, PetItemBehaviour& view) {
    view.m_BackgroundGlow.m_Target =
        &AddPicture(info, "Back", {0.0f, 0.0f, PetsWidth, 220.0f}, "pet_glow")->GetGameObject();
    view.m_RadialGlow.m_Target =
        &AddPicture(info, "Glow", {(PetsWidth - 60.0f) / 2.0f, -6.0f, 60.0f, 8.0f}, "pet_glow")
             ->GetGameObject();
    // Both titles take the same rectangle and differ in colour, so the view has to keep one of
    // them hidden. The inner braces of a panel hold the object to switch, the second value the
    // label to write.
    Text* title = ScreenKit::AddLabel(info, "Title", {40.0f, 4.0f, PetsWidth - 80.0f, 34.0f},
                                      PetsText.WithSize(24).ShrinkingTo(14));
    view.m_NormalTitlePanel = {{&title->GetGameObject()}, title};
    Text* ruined = ScreenKit::AddLabel(info, "RuinedTitle", {40.0f, 4.0f, PetsWidth - 80.0f, 34.0f},
                                       PetsText.WithSize(24).WithColour(PetsRuined).ShrinkingTo(14));
    view.m_RuinedTitlePanel = {{&ruined->GetGameObject()}, ruined};
    Text* level = ScreenKit::AddLabel(info, "Level", {0.0f, 40.0f, PetsWidth, 24.0f}, PetsText.WithSize(18));
    view.m_LevelPanel.m_Target = &level->GetGameObject();
    view.m_LevelPanel.m_Label = level;
    view.m_LevelPanel.m_Format = std::string(Templates::LevelFormat);
    Text* effect =
        ScreenKit::AddLabel(info, "Effect", {0.0f, 66.0f, PetsWidth, 26.0f}, PetsText.WithSize(20));
    view.m_EffectPanel = {{&effect->GetGameObject()}, effect};

    // The picture is created without a sprite; the two names after it are the empty and the full
    // bowl, in that order.
    view.m_BowlImage = {AddPicture(info, "Bowl", {16.0f, 100.0f, 56.0f, 56.0f}), "pet_bowl_empty",
                        "pet_bowl_full"};
    GameObject* timer = AddEmpty(info, "Timer", {84.0f, 104.0f, 140.0f, 48.0f});
    auto* countdown = timer->AddComponent<PetTimerBehaviour>();
    countdown->m_Label =
        ScreenKit::AddLabel(*timer, "Label", {0.0f, 0.0f, 140.0f, 48.0f}, PetsText.WithSize(24));
    // The literal's doubled backslashes leave a single one before each colon in the format that
    // the countdown receives.
    countdown->m_Format = std::string(Templates::TimerFormat);
    Refreshed(*timer);
    view.m_TimerPanel.m_Target = timer;
    view.m_Timer = countdown;
    // The feed button starts at the same point as the timer, 84 by 104, so the two panels are
    // alternatives and would overlap if both were shown.
    engine::widgets::Button* feed =
        AddTextButton(info, "Feed", {84.0f, 104.0f, 160.0f, 48.0f}, "button_green", "GUI/PetFeed");
    feed->OnClick.AddListener(info.GetLifetime(), [panel = &view] { panel->Feed(); });
    view.m_FeedPanel.m_Target = &feed->GetGameObject();
    // The store's item of the pet, bought for money.
    view.m_PurchasePanel.m_Target =
        StoreView::StoreViewTemplates::AddItemButton(info, "Purchase", {250.0f, 104.0f, 100.0f, 48.0f});
    view.m_Video =
        AddVideoButton(info, {16.0f, 166.0f, PetsWidth - 32.0f, 44.0f}, Ads::RewardedVideoLocation::Pet);
    // Reads m_Video, so it has to follow the assignment above. The panel switches the whole button
    // object, bar and caption included.
    view.m_VideoPanel.m_Target = &view.m_Video->GetGameObject();
    view.m_ContentOffset.m_Target = AddEmpty(info, "Offset", {0.0f, 214.0f, PetsWidth, 4.0f});
    engine::widgets::Button* more =
        ScreenKit::AddButton(info, "InfoButton", {PetsWidth - 36.0f, 4.0f, 32.0f, 32.0f}, "pet_info");
    more->OnClick.AddListener(info.GetLifetime(), [panel = &view] { panel->OpenInfo(); });
}

// Builds one skin slot and returns its view, which the caller adds to the store. Purchase, Select
// and Unselect all start at 8 by 80 with the same size, so the view must show at most one of them;
// the video button has its own row at 126.
PetSkinItemBehaviour* BuildSkinSlot(GameObject& slot, float width) {
    auto* view = slot.AddComponent<PetSkinItemBehaviour>();
    // At 72 wide and starting at 0, the selection frames the 64 wide preview that starts at 4,
    // leaving 4 on every side. Change one size and the other has to follow.
    view->m_Selection =
        &AddPicture(slot, "Selection", {(width - 72.0f) / 2.0f, 0.0f, 72.0f, 72.0f}, "pet_glow")
             ->GetGameObject();
    engine::widgets::Button* preview =
        ScreenKit::AddButton(slot, "Preview", {(width - 64.0f) / 2.0f, 4.0f, 64.0f, 64.0f}, {});
    // The preview button's own image doubles as the skin's icon, so there is no separate icon
    // child and a tap on the picture opens the skin's info.
    view->m_Icon = preview->GetGameObject().GetComponent<Image>();
    preview->OnClick.AddListener(slot.GetLifetime(), [view] { view->OpenInfo(); });
    view->m_LockIcon =
        &AddPicture(slot, "Lock", {width / 2.0f + 22.0f, 2.0f, 22.0f, 22.0f}, "item_locked")->GetGameObject();
    view->m_PurchasePanel =
        StoreView::StoreViewTemplates::AddItemButton(slot, "Purchase", {8.0f, 80.0f, width - 16.0f, 40.0f});
    view->m_VideoBehaviour =
        AddVideoButton(slot, {8.0f, 126.0f, width - 16.0f, 40.0f}, Ads::RewardedVideoLocation::PetSkin);
    view->m_VideoPanel = &view->m_VideoBehaviour->GetGameObject();
    engine::widgets::Button* select =
        AddTextButton(slot, "Select", {8.0f, 80.0f, width - 16.0f, 40.0f}, "button", "GUI/PetSelect");
    select->OnClick.AddListener(slot.GetLifetime(), [view] { view->Select(); });
    view->m_SelectPanel = &select->GetGameObject();
    engine::widgets::Button* unselect = AddTextButton(slot, "Unselect", {8.0f, 80.0f, width - 16.0f, 40.0f},
                                                      "button_secondary", "GUI/PetUnselect");
    unselect->OnClick.AddListener(slot.GetLifetime(), [view] { view->Unselect(); });
    view->m_UnselectPanel = &unselect->GetGameObject();
    Refreshed(slot);
    return view;
}

// Lays the screen out from top to bottom and links its behaviours: the panel points to the list,
// and the list to its pages and to the info block. They are built in the reverse of that order,
// because each link needs the other end to exist.
void BuildPetsLayer(GameObject& root) {
    GameView::BuildLayerRoot(root);
    ScreenKit::Translate(
        *ScreenKit::AddLabel(root, "Title", {PetsMargin, 24.0f, PetsWidth, 40.0f}, PetsText.WithSize(28)),
        "GUI/PetsTitle");

    GameObject* list = root.CreateChild("List");
    // Stretched across the top edge, with both offsets counted from there. With an icon size of
    // 180 the strip runs from 72 to 252 below the top, and the info block at 80 + 180 = 260 leaves
    // a gap of 8. The mask cuts off icons outside the strip.
    Place(*list, {0.0f, 1.0f}, {1.0f, 1.0f}, {PetsMargin, -72.0f - Templates::IconSize},
          {-PetsMargin, -72.0f});
    list->AddComponent<engine::widgets::Mask>();
    auto* scroll = list->AddComponent<engine::widgets::ScrollRect>();
    // The list moves sideways only, and without inertia a released drag doesn't keep gliding,
    // which leaves the settling on a page to the page view.
    scroll->SetVertical(false);
    scroll->SetInertia(false);
    GameObject* content = list->CreateChild("Content");
    engine::RectTransform& crt = content->GetRectTransform();
    // The content hangs on the left edge, fills the strip's height and starts with zero width. The
    // pivot on its left side makes it grow to the right, so the first page keeps its place.
    crt.SetAnchorMin({0.0f, 0.0f});
    crt.SetAnchorMax({0.0f, 1.0f});
    crt.SetPivot({0.0f, 0.5f});
    crt.SetSizeDelta({0.0f, 0.0f});
    scroll->SetContent(&crt);
    auto* pages = list->AddComponent<PetsPageView>();
    pages->m_Scroll = scroll;

    GameObject* info = AddEmpty(root, "Info", {PetsMargin, 80.0f + Templates::IconSize, PetsWidth, 220.0f});
    auto* infoView = info->AddComponent<PetItemBehaviour>();
    BuildInfo(*info, *infoView);
    Refreshed(*info);

    auto* listView = list->AddComponent<PetsListBehaviour>();
    listView->m_ScrollPanel = pages;
    listView->m_InfoPanel = infoView;
    Refreshed(*list);

    // 310 + 180 = 490 is 10 below the end of the info block, which starts at 260 and is 220 high.
    GameObject* panel =
        AddEmpty(root, "Panel", {PetsMargin, 310.0f + Templates::IconSize, PetsWidth, 250.0f});
    auto* panelView = panel->AddComponent<PetsPanelBehaviour>();
    panelView->m_List = listView;
    Text* details = ScreenKit::AddLabel(*panel, "Details", {0.0f, 0.0f, PetsWidth, 64.0f},
                                        PetsText.WithSize(16).WithWrap(true));
    panelView->m_DetailsPanel = {{&details->GetGameObject()}, details};
    GameObject* skins = AddEmpty(*panel, "Skins", {0.0f, 72.0f, PetsWidth, 172.0f});
    auto* store = skins->AddComponent<PetSkinsStoreBehaviour>();
    panelView->m_SkinsStore = store;
    // Two columns with a gap of 16: (358 - 16) / 2 = 171. The second slot starts at 171 + 16 = 187
    // and ends at 358, the panel's right edge. A third slot would need another width as well as a
    // higher loop bound.
    constexpr float SlotWidth = (PetsWidth - 16.0f) / 2.0f;
    for (int i = 0; i < 2; ++i) {
        GameObject* slot = AddEmpty(*skins, i == 0 ? "Skin0" : "Skin1",
                                    {float(i) * (SlotWidth + 16.0f), 0.0f, SlotWidth, 172.0f});
        // The order of m_Items follows the slots from left to right.
        store->m_Items.push_back(BuildSkinSlot(*slot, SlotWidth));
    }
    Refreshed(*panel);
}

// One page of the list. The picture is 180 - 20 = 160 wide, which leaves 10 around it, and the
// lock and the hunger bubble are offset from the centre: 60 to one side for the lock, -80 + 24 =
// -56 for the bubble, so they sit at opposite sides.
void BuildIcon(GameObject& root) {
    engine::RectTransform& rt = root.GetRectTransform();
    rt.SetSizeDelta({Templates::IconSize, Templates::IconSize});
    auto* view = root.AddComponent<PetIconBehaviour>();
    constexpr float Picture = Templates::IconSize - 20.0f;
    GameObject& image = ScreenKit::AddCentred(root, "Image", 0.0f, 0.0f, Picture, Picture);
    view->m_Image = ScreenKit::Icon(image);
    view->m_Image->SetRaycastTarget(false);
    view->m_LockIcon =
        &ScreenKit::AddCentred(root, "Lock", Picture / 2.0f - 20.0f, Picture / 2.0f - 20.0f, 36.0f, 36.0f);
    ScreenKit::Icon(*view->m_LockIcon, "item_locked")->SetRaycastTarget(false);
    view->m_HungryBubble =
        &ScreenKit::AddCentred(root, "Hungry", -Picture / 2.0f + 24.0f, Picture / 2.0f - 20.0f, 44.0f, 44.0f);
    ScreenKit::Icon(*view->m_HungryBubble, "pet_hungry")->SetRaycastTarget(false);
    Refreshed(root);
}

// The main view's picture of the pet. The behaviour, the navigation and the updater are on the
// root, while everything visible is under "Pet".
void BuildButton(GameObject& root) {
    // Beside the mini-games' button at the character's feet.
    using Column = GameView::MainViewButtonColumn;
    engine::RectTransform& rt = root.GetRectTransform();
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 0.0f});
    rt.SetPivot({0.0f, 0.0f});
    rt.SetAnchoredPosition({Column::AboveMiniGames, Column::Margin});
    rt.SetSizeDelta({Templates::ButtonSize, Templates::ButtonSize});
    auto* view = root.AddComponent<PetViewBehaviour>();
    GameObject* pet = root.CreateChild("Pet");
    Stretch(*pet);
    // The target is the child and not the root, so that switching the picture off doesn't switch
    // off the object that carries the behaviour and its updater.
    view->m_Target = pet;
    engine::widgets::Button* button = ScreenKit::Button(*pet, {});
    // Comes after the button is made, as the image is looked up on the object the button was put
    // on. The pet's sprite and the touch area are therefore one object.
    view->m_Image = pet->GetComponent<Image>();
    // Starts at 72 - 28 = 44 and is 30 wide, so it sticks out 2 past the right edge and 6 above
    // the top.
    view->m_HungryBubble =
        &AddPicture(*pet, "Hungry", {Templates::ButtonSize - 28.0f, -6.0f, 30.0f, 30.0f}, "pet_hungry")
             ->GetGameObject();
    auto* navigation = root.AddComponent<GameView::GameNavigatorConnectorBehaviour>();
    button->OnClick.AddListener(root.GetLifetime(), [navigation] { navigation->OpenPetsScene(); });
    Refreshed(root);
}

// A fixed text with a close button. It needs no behaviour of its own, because both texts come from
// translation keys and the presenter does the closing.
void BuildInfoDialog(GameObject& root) {
    namespace Parts = GameView::PanelParts;
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {330.0f, 300.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/PetsTitle");
    Text* message = Parts::AddMessage(root, 90.0f, 70.0f);
    message->SetWordWrap(true);
    ScreenKit::Translate(*message, "GUI/PetsInfoMessage");
    engine::widgets::Button* close = Parts::AddBottomButton(root, "Close", 0.2f, 0.8f, "button");
    ScreenKit::Translate(*Parts::AddCaption(close->GetGameObject(), 22), "GUI/Ok");
    close->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });
}

// A larger picture of a skin or pet with its title and description. Those three are left without
// content here and handed to the dialog's behaviour.
void BuildPreviewDialog(GameObject& root) {
    namespace Parts = GameView::PanelParts;
    constexpr float Width = 330.0f;
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {Width, 400.0f});
    auto* view = root.AddComponent<PetInfoDialogBehaviour>();
    view->m_TitleLabel = Parts::AddTitle(root);
    // Centred by (330 - 140) / 2 = 95. The picture ends at 64 + 140 = 204, and the details start
    // 10 below it.
    view->m_Icon = AddPicture(root, "Icon", {(Width - 140.0f) / 2.0f, 64.0f, 140.0f, 140.0f});
    view->m_DetailsLabel = ScreenKit::AddLabel(root, "Details", {20.0f, 214.0f, Width - 40.0f, 90.0f},
                                               Parts::PanelText.WithSize(17));
    view->m_DetailsLabel->SetWordWrap(true);
    engine::widgets::Button* close = Parts::AddBottomButton(root, "Close", 0.2f, 0.8f, "button");
    ScreenKit::Translate(*Parts::AddCaption(close->GetGameObject(), 22), "GUI/Ok");
    close->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });
}

// Extends the shared video choice panel instead of building a new one. BuildChoicePanel has to run
// first: the message hidden below and the two components looked up on the root come from it.
void BuildVideoDialog(GameObject& root) {
    using Choice = Ads::RewardedVideoDialogTemplates;
    Choice::BuildChoicePanel(root, {"GUI/PetRewardedVideoTitle", "GUI/PetRewardedVideoMessage"});
    // The pet's own texts take the general message's place.
    for (int i = 0; i < root.GetChildCount(); ++i) {
        if (root.GetChild(i)->GetName() == "Message") {
            // Switched off and not removed, so the shared panel's tree stays whole. Only direct
            // children of the root are looked at.
            root.GetChild(i)->SetActive(false);
        }
    }
    namespace Parts = GameView::PanelParts;
    constexpr float Width = Choice::PanelWidth;
    auto* view = root.AddComponent<PetVideoDialogBehaviour>();
    view->m_DialogPresenter = root.GetComponent<GameView::DialogPresenterBehaviour>();
    view->m_VideoComponent = root.GetComponent<Ads::RewardedVideoPanelBehaviour>();
    view->m_TitleLabel = ScreenKit::AddLabel(root, "PetTitle", {20.0f, 52.0f, Width - 40.0f, 28.0f},
                                             Parts::PanelText.WithSize(20));
    view->m_InfoLabel = ScreenKit::AddLabel(root, "Info", {20.0f, 84.0f, Width - 40.0f, 60.0f},
                                            Parts::PanelText.WithSize(16));
    view->m_InfoLabel->SetWordWrap(true);
    view->m_ProgressLabel = ScreenKit::AddLabel(root, "Progress", {20.0f, 148.0f, Width - 120.0f, 26.0f},
                                                Parts::PanelText.WithSize(16));
    view->m_TargetLabel = ScreenKit::AddLabel(root, "Target", {Width - 100.0f, 148.0f, 80.0f, 26.0f},
                                              Parts::PanelText.WithSize(16));
    // The track stays at full width and the stretched bar inside it is a horizontally filled
    // image, so progress is a fill amount here, unlike the video button's bar, which is sized by
    // its transform.
    Image* track = AddPicture(root, "Track", {20.0f, 180.0f, Width - 40.0f, 16.0f}, "bar_background");
    GameObject* fill = track->GetGameObject().CreateChild("Bar");
    Stretch(*fill);
    view->m_ProgressBar = ScreenKit::Icon(*fill, "bar_fill");
    view->m_ProgressBar->SetRaycastTarget(false);
    view->m_ProgressBar->SetType(Image::ImageType::Filled);
    view->m_ProgressBar->SetFillMethod(Image::FillMethod::Horizontal);
}

}  // namespace

// Adds one builder for each path. The same constants are used where the objects are created,
// IconPath by the icons' factory and ButtonPath by the main view's client, so a path is changed in
// the constant and not here.
void PetsTemplates::Register(engine::Templates& templates) {
    templates.Register(GameView::GameLayerFactory::PathOf(GameView::GameLayer::Pets), &BuildPetsLayer);
    templates.Register(std::string(IconPath), &BuildIcon);
    templates.Register(std::string(ButtonPath), &BuildButton);
    templates.Register(std::string(InfoDialog.Path), &BuildInfoDialog);
    templates.Register(std::string(PreviewDialog.Path), &BuildPreviewDialog);
    templates.Register(std::string(VideoDialog.Path), &BuildVideoDialog);
}

}  // namespace PetsView
