/*
 * Builds the object trees of the car screens: the list layer and its cell, the dialogs, the main
 * view's button and a bar over the job list. Register hands the builder functions to the template
 * registry under the paths that the rest of the code asks for. A builder places child objects,
 * attaches behaviours to them, stores pointers to the finished widgets in those behaviours, and
 * adds tap listeners that call back into them. A behaviour must therefore exist before the
 * listener that captures it, and a child before it is searched for. Positions are fixed numbers
 * measured from neighbouring parts, so moving one part usually means moving those below it.
 */
#include "collections/cars/screens/CarsCollectionTemplates.h"

#include <string>

#include "collections/cars/screens/CarGameTimer.h"
#include "collections/cars/screens/CarsCollectionLayer.h"
#include "collections/cars/screens/CarsCollectionViews.h"
#include "collections/transfer/TakeButtons.h"
#include "collections/transfer/UnlockProgressBarBehaviour.h"
#include "collections/transfer/UpgradeAnimationBehaviour.h"
#include "collections/yacht/CollectionSectionMenu.h"
#include "collections/yacht/CollectionSectionTabs.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/guards/views/GuardButtonBehaviour.h"
#include "shell/guards/views/GuardStateBehaviour.h"
#include "shell/scene/MainViewButtonColumn.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"
#include "shell/scene/layers/LayerRoot.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "shell/views/SharedViewParts.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameCollection {

namespace {

using engine::GameObject;
using engine::widgets::Button;
using engine::widgets::Image;
using engine::widgets::Text;
using ScreenKit::Place;
using ScreenKit::Rect;
using ScreenKit::Stretch;
using Templates = CarsCollectionTemplates;
namespace Parts = GameView::PanelParts;

// Layer layouts are worked out against this width: the info panel, for example, takes 390 - 32 =
// 358 and leaves 16 on either side.
constexpr float LayerWidth = 390.0f;
constexpr float DialogWidth = 340.0f;
// The two base styles are adjusted per label through WithSize, WithWrap and ShrinkingTo, so a
// change here reaches the labels built in this namespace.
constexpr ScreenKit::TextStyle CarsText = Parts::PanelText;
constexpr ScreenKit::TextStyle CarsCaption = Parts::CaptionText;

// A part re-read at every update post.
template <class T>
T* Refreshed(GameObject& object) {
    auto* component = object.AddComponent<T>();
    // The updater is added once per object, however many refreshed components it gets. Views that
    // need their own refresh are put on separate objects, which is why the builders below create
    // so many small holders.
    if (object.GetComponent<GameView::ScreenUpdaterBehaviour>() == nullptr) {
        object.AddComponent<GameView::ScreenUpdaterBehaviour>();
    }
    return component;
}

// A button with a caption and a normal and a disabled look that both take the tap.
ProjectUtils::ButtonWithStatesBehaviour* StatedButton(GameObject& parent, const char* name, Rect at,
                                                      const char* sprite, int size) {
    // The same sprite serves the normal and pressed looks. The state component only holds pointers
    // here; the view that owns the button later sets its text and its disabled state through it.
    Button* button = ScreenKit::AddButton(parent, name, at, sprite);
    auto* states = button->GetGameObject().AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
    states->m_Button = button;
    // The smallest caption size is two thirds of the wanted one in integer arithmetic: 22 gives 44
    // / 3 = 14, and 20 gives 40 / 3 = 13.
    states->m_Label = ScreenKit::AddCaption(*button, CarsCaption.WithSize(size).ShrinkingTo(size * 2 / 3));
    states->m_NormalState.m_NormalSprite = sprite;
    states->m_NormalState.m_PressedSprite = sprite;
    // The disabled look is a change of sprite and does not stop taps, so the listeners must check
    // the conditions again and can answer a tap with a hint, an unlock dialog or a store.
    states->m_DisabledState.m_NormalSprite = "button_disabled";
    states->m_DisabledState.m_PressedSprite = "button_disabled";
    return states;
}

// The simpler sibling of StatedButton: its caption is a fixed translation key and it has no
// disabled look, so it suits buttons that are hidden rather than greyed out. The plain Button is
// returned so the caller can add its listener.
Button* CaptionedButton(GameObject& parent, const char* name, Rect at, const char* sprite, int size,
                        std::string_view key) {
    Button* button = ScreenKit::AddButton(parent, name, at, sprite);
    ScreenKit::Translate(
        *ScreenKit::AddCaption(*button, CarsCaption.WithSize(size).ShrinkingTo(size * 2 / 3)), key);
    return button;
}

// The car's picture and its silhouette, the tools over it while its upgrade runs.
void AddCarPicture(GameObject& parent, Rect at) {
    GameObject* picture = parent.CreateChild("Picture");
    ScreenKit::PlaceTopLeft(*picture, at);
    // The view sits on the picture's own object, not on either image, because its UpdateView
    // switches the two image objects on and off and must not switch off itself.
    auto* icon = Refreshed<CarsCollectionIconBehavior>(*picture);
    icon->Icon = ScreenKit::AddIcon(*picture, "Icon", {0.0f, 0.0f, at.Width, at.Height});
    // Neither image takes raycasts, so a picture does not catch touches meant for what lies
    // beneath it.
    icon->Icon->SetRaycastTarget(false);
    // The silhouette is the same sprite in the same rectangle, tinted nearly black.
    // CarsCollectionIconBehavior gives both images one sprite and shows at most one of them.
    icon->HiddenIcon = ScreenKit::AddIcon(*picture, "HiddenIcon", {0.0f, 0.0f, at.Width, at.Height});
    icon->HiddenIcon->SetColour({0x20, 0x20, 0x20, 0xFF});
    icon->HiddenIcon->SetRaycastTarget(false);
    // The animation is attached to the coloured image's object, so it disappears with that image
    // when the silhouette is shown. It also gets its own updater there, apart from the one on the
    // picture.
    auto* animation = Refreshed<UpgradeAnimationBehaviour>(icon->Icon->GetGameObject());
    animation->Animation = GameView::SharedViewParts::AddWorkAnimation(icon->Icon->GetGameObject());
}

// The title stays on one line and shrinks to two thirds of its size for long names, so it cannot
// grow into the part placed below it.
Text* AddCarTitle(GameObject& parent, Rect at, int size) {
    GameObject* title = parent.CreateChild("Title");
    ScreenKit::PlaceTopLeft(*title, at);
    auto* view = Refreshed<CarsCollectionTitleBehaviour>(*title);
    view->Label = ScreenKit::Label(*title, CarsText.WithSize(size).WithWrap(false).ShrinkingTo(size * 2 / 3));
    return view->Label;
}

// Builds one row per property and lists them in the behaviour, which then shows, hides and fills
// the rows by type. The width is that of the whole panel; 16 is taken off at either side here.
void AddProperties(GameObject& parent, float top, float width) {
    GameObject* rows = parent.CreateChild("Properties");
    // The height of 90 is three steps of 30, one for each row type that advances y in the loop
    // below.
    ScreenKit::PlaceTopLeft(*rows, 16.0f, top, width - 32.0f, 90.0f);
    auto* properties = Refreshed<CarsCollectionPropertiesBehaviour>(*rows);
    float y = 0.0f;
    for (const CarsProperty type :
         {CarsProperty::Cost, CarsProperty::Power, CarsProperty::Displacement, CarsProperty::MaxSpeed}) {
        GameObject* row = rows->CreateChild(std::string(NameOf(type)));
        // The cost row takes no height of its own. Tops run Cost 0, Power 0, Displacement 30,
        // MaxSpeed 60, and the last row ends at 88, inside the 90 of the holder.
        const bool shown = type != CarsProperty::Cost;
        ScreenKit::PlaceTopLeft(*row, 0.0f, y, width - 32.0f, 28.0f);
        Text* label = ScreenKit::Label(*row, CarsText.WithSize(18).WithWrap(false).ShrinkingTo(12));
        // The entry keeps raw pointers to the row and its label; both are children of the object
        // that carries the behaviour, so they share its tree.
        properties->Properties.push_back({type, row, label});
        y += shown ? 30.0f : 0.0f;
    }
}

Text* AddStarText(GameObject& parent, Rect at) {
    GameObject* stars = parent.CreateChild("Stars");
    ScreenKit::PlaceTopLeft(*stars, at);
    // The star view is attached to the child, not to the given parent. A caller that needs the
    // view itself, as the upgrade button does, has to search for it below the parent.
    auto* text = Refreshed<CarStarTextBehaviour>(*stars);
    text->Label = ScreenKit::Label(*stars, CarsText.WithSize(16).WithWrap(false));
    return text->Label;
}

void BuildCell(GameObject& root) {
    // The cell's size must agree with the CellHeight given to the list in BuildLayer; both use the
    // same constant. The picture ends at 170 and the title at 210, within the 220 available.
    root.GetRectTransform().SetSizeDelta({LayerWidth, Templates::CellHeight});
    // Half the layer width less half the picture centres it: 195 - 90 = 105, so it spans 105 to
    // 285 of 390.
    AddCarPicture(root, {LayerWidth / 2.0f - 90.0f, 10.0f, 180.0f, 160.0f});
    AddCarTitle(root, {16.0f, 176.0f, LayerWidth - 32.0f, 34.0f}, 24);
}

// Lays out what can be done with the focused car. The properties stay at the top, and below them
// the parts are switched by CarsCollectionInfoPanelBehaviour according to whether the car is
// collected.
void BuildInfoPanel(GameObject& info) {
    auto* panel = Refreshed<CarsCollectionInfoPanelBehaviour>(info);
    ScreenKit::Icon(info, "rounded_white")->SetRaycastTarget(false);
    constexpr float Width = LayerWidth - 32.0f;
    // The rows fill 12 to 102, which leaves a gap of 8 before the parts that begin at 110.
    AddProperties(info, 12.0f, Width);

    GameObject* infoPart = info.CreateChild("InfoPart");
    // This part and BuyPart start at the same top of 110. They can overlap because the panel shows
    // one for a collected car and the other for a car not yet collected, never both.
    ScreenKit::PlaceTopLeft(*infoPart, 0.0f, 110.0f, Width, 170.0f);
    GameObject* upgrade = infoPart->CreateChild("UpgradeHolder");
    ScreenKit::PlaceTopLeft(*upgrade, 24.0f, 0.0f, Width - 48.0f, 90.0f);
    auto* upgradeButton = Refreshed<CarsCollectionUpgradeButtonBehaviour>(*upgrade);
    // The holder is the object that carries this behaviour. Hiding it takes the button and the
    // stars away together when there is nothing left to upgrade.
    upgradeButton->Holder = upgrade;
    upgradeButton->Button =
        StatedButton(*upgrade, "Upgrade", {0.0f, 0.0f, Width - 48.0f, 56.0f}, "button_green", 22);
    ScreenKit::Translate(*upgradeButton->Button->m_Label, "GUI/CarUpgrade");
    // The upgrade's own stars, not the base car's: the button hands them over.
    GameObject* starsHolder = upgrade->CreateChild("StarsHolder");
    ScreenKit::PlaceTopLeft(*starsHolder, 0.0f, 60.0f, Width - 48.0f, 26.0f);
    AddStarText(*starsHolder, {0.0f, 0.0f, Width - 48.0f, 26.0f});
    // AddStarText returns the label, so the view is looked up here. The search must follow the
    // call that creates it, and the argument true lets it find inactive objects too.
    upgradeButton->StarText = starsHolder->GetComponentInChildren<CarStarTextBehaviour>(true);
    // From here on SetItem on the star view does nothing, so the focused base car cannot replace
    // the upgrade; the button passes the upgrade through Show instead.
    upgradeButton->StarText->HandedByOwner = true;
    // The listener is added for both looks of the button. OpenUpgradeDialog itself decides between
    // a dialog and a hint that tells why the upgrade is not open.
    upgradeButton->Button->AddListener([upgradeButton] { upgradeButton->OpenUpgradeDialog(); });
    // The tutorial finds this button by the marker name, so the name must stay the same as the one
    // its lessons use.
    Tutorial::TutorialMarkerBehaviour::AddTo(upgradeButton->Button->m_Button->GetGameObject(),
                                             std::string(Templates::UpgradeMarker),
                                             upgradeButton->Button->m_Button, Tutorial::PointerLocation::Up);

    GameObject* takeHolder = infoPart->CreateChild("TakeHolder");
    ScreenKit::PlaceTopLeft(*takeHolder, 24.0f, 96.0f, Width - 48.0f, 56.0f);
    // The state is kept on the holder and is given the button's object to show or hide, so the
    // holder stays active while the button is away.
    auto* take = Refreshed<TakeButtonState>(*takeHolder);
    Button* takeButton = CaptionedButton(*takeHolder, "Take", {0.0f, 0.0f, Width - 48.0f, 56.0f},
                                         "button_green", 22, "GUI/CarTake");
    take->TakeButton = &takeButton->GetGameObject();
    // The running upgrade's dialog: its time is over, so it shows the take alone.
    takeButton->OnClick.AddListener([upgradeButton] { upgradeButton->OpenUpgradeDialog(); });

    GameObject* buyPart = info.CreateChild("BuyPart");
    ScreenKit::PlaceTopLeft(*buyPart, 0.0f, 110.0f, Width, 196.0f);
    auto* buy = Refreshed<CarsCollectionBuyBehaviour>(*buyPart);
    // The three offers are stacked with gaps of 10: coins 0 to 56, tickets 66 to 122, and the card
    // game 132 to 188, inside a height of 196.
    buy->CoinsButton =
        StatedButton(*buyPart, "Coins", {24.0f, 0.0f, Width - 48.0f, 56.0f}, "button_green", 22);
    buy->TicketsButton =
        StatedButton(*buyPart, "Tickets", {24.0f, 66.0f, Width - 48.0f, 56.0f}, "button", 22);
    // The listeners make no checks of their own. The Activate methods test the car's status and
    // the player's funds again at the moment of the tap.
    buy->CoinsButton->AddListener([buy] { buy->ActivateForCoins(); });
    buy->TicketsButton->AddListener([buy] { buy->ActivateForTickets(); });
    // Its own holder: an object's updater refreshes one view.
    GameObject* winHolder = buyPart->CreateChild("WinHolder");
    ScreenKit::PlaceTopLeft(*winHolder, 24.0f, 132.0f, Width - 48.0f, 56.0f);
    auto* free = Refreshed<CarsCollectionFreeButtonBehaviour>(*winHolder);
    free->Button = StatedButton(*winHolder, "Win", {0.0f, 0.0f, Width - 48.0f, 56.0f}, "button", 22);
    // The caption is set once here, because the free button's UpdateView changes its visibility
    // and its disabled state but not its text. The coin and ticket captions hold prices and are
    // rewritten on refresh.
    ScreenKit::Translate(*free->Button->m_Label, "GUI/CarWinInCards");
    free->Button->AddListener([free] { free->Activate(); });

    GameObject* transferPart = info.CreateChild("TransferPart");
    // The top of 280 is where InfoPart ends: 110 + 170.
    ScreenKit::PlaceTopLeft(*transferPart, 0.0f, 280.0f, Width, 60.0f);
    auto* transfer = transferPart->AddComponent<CarsCollectionTransferBehaviour>();
    CaptionedButton(*transferPart, "Garage", {24.0f, 0.0f, Width - 48.0f, 52.0f}, "button_secondary", 20,
                    "GUI/CarOpenGarage")
        ->OnClick.AddListener([transfer] { transfer->Open3DCollection(); });

    // This build never sells a car.
    GameObject* sellPart = info.CreateChild("SellPart");
    sellPart->SetActive(false);

    // The parts are handed over after they have been built. The panel's UpdateView skips a part
    // whose pointer is null, so one forgotten here would simply keep its built state.
    panel->InfoPart = infoPart;
    panel->BuyPart = buyPart;
    panel->SellPart = sellPart;
    panel->TransferPart = transferPart;
}

// The running upgrade's time left, over the header's right corner.
void AddUpgradeCountdown(GameObject& parent, Rect at) {
    GameObject* holder = parent.CreateChild("UpgradeCountdown");
    ScreenKit::PlaceTopLeft(*holder, at);
    auto* countdown = Refreshed<CooldownButtonBehaviour>(*holder);
    // The visible content lies in a child so that it can be switched off while the holder, with
    // its countdown and timer, stays active.
    GameObject* active = holder->CreateChild("Active");
    Stretch(*active);
    ScreenKit::Icon(*active, "rounded_white")->SetRaycastTarget(false);
    // The icon is a square with a margin of 4. At a height of 28 it is 20 by 20, and the label
    // takes the rest, from 28 to the full width of 104.
    ScreenKit::AddIcon(*active, "Icon", {4.0f, 4.0f, at.Height - 8.0f, at.Height - 8.0f}, "hourglass")
        ->SetRaycastTarget(false);
    countdown->Label =
        ScreenKit::AddLabel(*active, "Label", {at.Height, 0.0f, at.Width - at.Height, at.Height},
                            CarsText.WithSize(15).WithWrap(false).ShrinkingTo(10));
    countdown->ActiveObject = active;
    countdown->Timer = holder->AddComponent<ProjectUtils::TimerBehaviour>();
}

// Puts the layer together from top to bottom: header, strip of cells with an arrow at either side,
// then the info panel. The installer comes last because it needs the finished list and controller.
void BuildLayer(GameObject& root) {
    constexpr float HeaderHeight = 140.0f;
    constexpr float StripTop = HeaderHeight + 8.0f;
    GameView::BuildLayerRoot(root);

    GameObject* header = root.CreateChild("Header");
    // Anchored to the top edge and stretched across, the header keeps 16 at the sides and runs
    // from 8 to 140 below the top, so it is 132 high.
    Place(*header, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -HeaderHeight}, {-16.0f, -8.0f});
    GameObject* title = header->CreateChild("Title");
    // The title is inset by 48 on both sides. That clears the 40 wide close button on the left and
    // keeps the text centred in the header.
    Place(*title, {0.0f, 1.0f}, {1.0f, 1.0f}, {48.0f, -48.0f}, {-48.0f, 0.0f});
    ScreenKit::Translate(*ScreenKit::Label(*title, CarsText.WithSize(28).WithWrap(false).ShrinkingTo(18)),
                         Templates::TitleKey);
    auto* leave = header->AddComponent<CarsCollectionTransferBehaviour>();
    ScreenKit::AddButton(*header, "Close", {0.0f, 4.0f, 40.0f, 40.0f}, "nav_back")
        ->OnClick.AddListener([leave] { leave->CloseCollection(); });
    CollectionSectionTabs::Add(*header, {40.0f, 52.0f, LayerWidth - 112.0f, 40.0f});
    // The x of 390 - 32 - 104 = 254 makes the badge end at 358, the header's right edge on a layer
    // 390 wide. Its bottom at 128 stays inside the header.
    AddUpgradeCountdown(*header, {LayerWidth - 32.0f - 104.0f, 100.0f, 104.0f, 28.0f});

    GameObject* strip = root.CreateChild("Strip");
    ScreenKit::PlaceTopLeft(*strip, 0.0f, StripTop, LayerWidth, Templates::CellHeight);
    auto* scroll = strip->AddComponent<engine::widgets::ScrollRect>();
    // Cells are stacked vertically, so sideways scrolling is switched off.
    scroll->SetHorizontal(false);
    GameObject* viewport = strip->CreateChild("Viewport");
    Stretch(*viewport);
    // The plain image gives the mask a graphic to clip with, and the next step keeps that graphic
    // from being drawn.
    ScreenKit::Icon(*viewport);
    viewport->AddComponent<engine::widgets::Mask>()->SetShowMaskGraphic(false);
    GameObject* content = viewport->CreateChild("Content");
    // The content is fixed to the top edge at full width and starts with no height of its own.
    Place(*content, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    scroll->SetViewport(&viewport->GetRectTransform());
    scroll->SetContent(&content->GetRectTransform());
    // The list is keyed by strings. It needs its scroll, and the scroll its viewport and content,
    // so they are connected in that order before the list is handed to the behaviour that fills
    // it.
    auto* list = strip->AddComponent<ProjectUtils::LazyListBehaviour<std::string>>();
    list->SetScroll(scroll);
    list->SetItemsDisablePolicy(ProjectUtils::LazyListBase::ItemsDisablePolicy::ReleaseInvisible);
    auto* cells = strip->AddComponent<CarsCollectionListBehaviour>();
    cells->List = list;
    // This path must be one that Register knows; BuildCell is registered under the same constant.
    cells->CellTemplate = std::string(Templates::CellPath);
    cells->CellHeight = Templates::CellHeight;
    cells->AnimationDuration = Templates::MoveDuration;

    auto* controller = root.AddComponent<CarsCollectionLayerControllerBehaviour>();
    // Centres the 56 high arrows on the strip: 148 + 110 - 28 = 230, so they span 230 to 286
    // around the strip's middle at 258.
    const float arrowsY = StripTop + Templates::CellHeight / 2.0f - 28.0f;
    Button* back = ScreenKit::AddButton(root, "Back", {8.0f, arrowsY, 48.0f, 56.0f}, "button_secondary");
    ScreenKit::AddCaption(*back, CarsCaption.WithSize(28))->SetText("<");
    Button* next =
        ScreenKit::AddButton(root, "Next", {LayerWidth - 56.0f, arrowsY, 48.0f, 56.0f}, "button_secondary");
    ScreenKit::AddCaption(*next, CarsCaption.WithSize(28))->SetText(">");
    // Both arrows leave the move to the controller, which also gets the buttons themselves below.
    back->OnClick.AddListener([controller] { controller->Back(); });
    next->OnClick.AddListener([controller] { controller->Next(); });
    controller->BackButton = back;
    controller->NextButton = next;

    GameObject* info = root.CreateChild("Info");
    // The panel starts 8 below the strip, at 148 + 220 + 8 = 376, and its own parts are placed
    // relative to that point.
    ScreenKit::PlaceTopLeft(*info, 16.0f, StripTop + Templates::CellHeight + 8.0f, LayerWidth - 32.0f,
                            360.0f);
    BuildInfoPanel(*info);
    controller->InfoPanel = info;

    auto* installer = root.AddComponent<CarsCollection2DInstallerBehaviour>();
    // The installer is what joins the cell list and the controller; both pointers must be set for
    // the layer to work as one.
    installer->Strip = cells;
    installer->Controller = controller;
}

// Shows a car with its price before the upgrade starts. OpenUpgradeDialog passes the focused base
// car to this dialog, whereas the cooldown dialog receives the upgrade itself.
void BuildUpgradeDialog(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {DialogWidth, 470.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/CarUpgradeTitle");
    root.AddComponent<CarsCollectionUpgradeDialogBehaviour>();
    // The parts follow each other without overlap: picture 60 to 180, title 184 to 214, properties
    // 218 to 308, stars 310 to 336 and payment 340 to 396.
    AddCarPicture(root, {DialogWidth / 2.0f - 70.0f, 60.0f, 140.0f, 120.0f});
    AddCarTitle(root, {16.0f, 184.0f, DialogWidth - 32.0f, 30.0f}, 22);
    AddProperties(root, 218.0f, DialogWidth);
    AddStarText(root, {16.0f, 310.0f, DialogWidth - 32.0f, 26.0f});
    GameObject* pay = root.CreateChild("Pay");
    ScreenKit::PlaceTopLeft(*pay, 24.0f, 340.0f, DialogWidth - 48.0f, 56.0f);
    auto* activator = Refreshed<CarCooldownActivatorBehaviour>(*pay);
    // Both price buttons fill the same rectangle, so this dialog has room for one price at a time,
    // unlike the stacked buttons in the info panel.
    activator->CoinsButton =
        StatedButton(*pay, "Coins", {0.0f, 0.0f, DialogWidth - 48.0f, 56.0f}, "button_green", 22);
    activator->TicketsButton =
        StatedButton(*pay, "Tickets", {0.0f, 0.0f, DialogWidth - 48.0f, 56.0f}, "button", 22);
    activator->CoinsButton->AddListener([activator] { activator->ActivateForCoins(); });
    activator->TicketsButton->AddListener([activator] { activator->ActivateForTickets(); });
    auto* close = Parts::AddBottomButton(root, "Close", 0.0f, 1.0f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(close->GetGameObject(), 24), "GUI/Ok");
    close->OnClick.AddListener([presenter] { presenter->Close(); });
}

// Shows the running upgrade with its time left, and offers either a way to shorten it or the
// finished car. The dialog behaviour on the root receives the parts and switches between them.
void BuildCooldownDialog(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {DialogWidth, 440.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/CarUpgradeInProgressTitle");
    // The picture and title share one parent so that the dialog can address them as a unit through
    // Icon. It starts at the root's own corner, so the inner positions match those of the upgrade
    // dialog.
    GameObject* icon = root.CreateChild("Car");
    ScreenKit::PlaceTopLeft(*icon, 0.0f, 0.0f, DialogWidth, 220.0f);
    AddCarPicture(*icon, {DialogWidth / 2.0f - 70.0f, 60.0f, 140.0f, 120.0f});
    AddCarTitle(*icon, {16.0f, 184.0f, DialogWidth - 32.0f, 30.0f}, 22);

    auto* dialog = root.AddComponent<CarsCollectionCooldownBehaviour>();
    dialog->Presenter = presenter;
    dialog->Icon = icon;
    // The animation was created deep inside AddCarPicture, so it is fetched by a search that
    // includes inactive objects.
    dialog->Animation = icon->GetComponentInChildren<UpgradeAnimationBehaviour>(true);
    GameObject* timer = root.CreateChild("Timer");
    ScreenKit::PlaceTopLeft(*timer, 16.0f, 224.0f, DialogWidth - 32.0f, 40.0f);
    dialog->TimerText = ScreenKit::Label(*timer, CarsText.WithSize(30).WithWrap(false));
    dialog->TimerObject = timer;
    dialog->Timer = root.AddComponent<ProjectUtils::TimerBehaviour>();

    GameObject* speedUp = root.CreateChild("SpeedUp");
    ScreenKit::PlaceTopLeft(*speedUp, 24.0f, 274.0f, DialogWidth - 48.0f, 56.0f);
    // The video launcher is attached to the button and told its location, so no tap listener is
    // added here.
    Ads::RewardedVideoLaunchBehaviour::AddTo(
        *CaptionedButton(*speedUp, "Video", {0.0f, 0.0f, DialogWidth - 48.0f, 56.0f}, "button_video", 20,
                         "GUI/CarSpeedUp"),
        Ads::RewardedVideoLocation::CarCooldownSpeedUp);
    dialog->SpeedUpButtons = speedUp;

    GameObject* take = root.CreateChild("TakeHolder");
    // The take button has exactly the rectangle of the speed-up holder. They stand for the two
    // phases of the upgrade, and the dialog holds both objects to swap them.
    ScreenKit::PlaceTopLeft(*take, 24.0f, 274.0f, DialogWidth - 48.0f, 56.0f);
    auto* taker = take->AddComponent<TakeUpgradedCarButtonBehaviour>();
    CaptionedButton(*take, "Take", {0.0f, 0.0f, DialogWidth - 48.0f, 56.0f}, "button_green", 22,
                    "GUI/CarTake")
        ->OnClick.AddListener([taker] { taker->Take(); });
    dialog->Take = taker;
    dialog->TakeButton = take;

    // No listener is attached here, in contrast to the other dialogs: the behaviour gets the
    // button together with the presenter.
    dialog->CloseButton = Parts::AddBottomButton(root, "Close", 0.0f, 1.0f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(dialog->CloseButton->GetGameObject(), 24), "GUI/Ok");
}

// A dialog of a title, a message and a button.
void BuildMessageDialog(GameObject& root, std::string_view title, std::string_view message) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {DialogWidth, 320.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), title);
    ScreenKit::Translate(*Parts::AddMessage(root, 96.0f, 76.0f), message);
    // The two fractions are the left and right ends across the dialog's width; 0 to 1 makes a
    // single button fill the row.
    auto* close = Parts::AddBottomButton(root, "Close", 0.0f, 1.0f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(close->GetGameObject(), 24), "GUI/Ok");
    close->OnClick.AddListener([presenter] { presenter->Close(); });
}

void BuildInfoDialog(GameObject& root) {
    BuildMessageDialog(root, "GUI/CarsCollectionInfoTitle", "GUI/CarsCollectionInfoMessage");
}

void BuildNotificationDialog(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {DialogWidth, 320.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/CarsCollectionNotificationTitle");
    ScreenKit::Translate(*Parts::AddMessage(root, 96.0f, 76.0f), "GUI/CarsCollectionNotificationMessage");
    // The behaviour opens the collection for the tap on the right-hand button. With no item set on
    // it, the list opens without naming a particular car.
    auto* transfer = root.AddComponent<CarsCollectionTransferBehaviour>();
    // Two buttons share the bottom row, so this one takes the left half and the other the right,
    // from 0.5 to 1.
    auto* later = Parts::AddBottomButton(root, "Later", 0.0f, 0.5f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(later->GetGameObject(), 22), "GUI/Ok");
    later->OnClick.AddListener([presenter] { presenter->Close(); });
    auto* open = Parts::AddBottomButton(root, "Open", 0.5f, 1.0f, "button_green");
    ScreenKit::Translate(*Parts::AddCaption(open->GetGameObject(), 22), "GUI/CarsCollectionOpen");
    open->OnClick.AddListener([presenter, transfer] {
        // The dialog is closed before the collection opens, so it is not left standing over the
        // new layer.
        presenter->Close();
        transfer->Open2DCollection();
    });
}

void BuildButton(GameObject& root) {
    // Beside the business button in the main view's lower left column: the column above it is the
    // boosters' and the right-hand one is full.
    using Column = GameView::MainViewButtonColumn;
    Column::PlaceInGrid(root.GetRectTransform(), 1, 1, Templates::ButtonSize);
    Button* button = ScreenKit::Button(root, "minigame_open");
    constexpr float Inset = 6.0f;
    // The inset leaves 56 - 12 = 44 for the picture. The lock badge starts at 56 - 22 = 34, which
    // puts its right edge 2 from the button's edge.
    ScreenKit::AddIcon(root, "Icon",
                       {Inset, Inset, Templates::ButtonSize - 2 * Inset, Templates::ButtonSize - 2 * Inset},
                       "CarsCollection/CarsCollection1")
        ->SetRaycastTarget(false);
    auto* lockBadge =
        ScreenKit::AddIcon(root, "Lock", {Templates::ButtonSize - 22.0f, 2.0f, 20.0f, 20.0f}, "item_locked");
    lockBadge->SetRaycastTarget(false);
    // Lit while a car is wished for.
    GameView::SharedViewParts::AddMarkerBadge(root, Templates::MarkerName);
    // The state view and the guard below carry the same tag. If the tags differed, the lock badge
    // could contradict what a tap does.
    auto* state = root.AddComponent<GameView::GuardStateBehaviour>();
    state->m_Tag = std::string(Templates::GuardTag);
    state->m_LockedState = &lockBadge->GetGameObject();
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
    auto* guard = root.AddComponent<GameView::GuardButtonBehaviour>();
    guard->m_Tag = std::string(Templates::GuardTag);
    guard->m_HintLocation = GameView::PopUpHintLocation::Up;
    auto* transfer = root.AddComponent<CarsCollectionTransferBehaviour>();
    // A tap goes from the button to the guard, and reaches the collection through the guard's
    // available event. Calling the transfer straight from the button would skip the lock.
    guard->OnAvailable().AddListener([transfer] { transfer->Open2DCollection(); });
    button->OnClick.AddListener([guard] { guard->Activate(); });
    Tutorial::TutorialMarkerBehaviour::AddTo(root, std::string(Templates::TutorialMarker), button,
                                             Tutorial::PointerLocation::Up);
}

// Over the job list: the bar towards the next car, in the section of the current job. The list
// below it moves down to make room; each job tab tells the bar its section.
void AddUnlockProgressBar(GameObject& jobLayer) {
    constexpr float Strip = 36.0f;
    GameObject* tabs = jobLayer.Find("Tabs");
    GameObject* scroll = jobLayer.Find("Scroll");
    // Without either of these objects there is no place for the bar, so the job layer is left
    // exactly as it was.
    if (tabs == nullptr || scroll == nullptr) {
        return;
    }
    // The tabs' lower edge is a negative offset from the top, so the sign is turned. With an
    // offset of -100, header is 100, the bar takes 100 to 136 and the list begins at 136.
    const float header = -tabs->GetRectTransform().GetOffsetMin().Y;
    engine::RectTransform& list = scroll->GetRectTransform();
    list.SetOffsetMax({list.GetOffsetMax().X, -header - Strip});

    GameObject* holder = jobLayer.CreateChild("CarsUnlockProgress");
    Place(*holder, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -header - Strip}, {-16.0f, -header});
    auto* progress = Refreshed<CarsCollectionUnlockProgressBarBehaviour>(*holder);
    // The visible parts lie in a child, so hiding the container leaves the holder and its updater
    // active.
    GameObject* container = holder->CreateChild("Container");
    Stretch(*container);
    GameObject* track = container->CreateChild("Track");
    // The track begins at 44, to the right of the 36 wide icon, and is 18 high around the middle
    // of the strip.
    Place(*track, {0.0f, 0.5f}, {1.0f, 0.5f}, {44.0f, -9.0f}, {0.0f, 9.0f});
    ScreenKit::Icon(*track, "rounded_white")->SetRaycastTarget(false);
    GameObject* bar = track->CreateChild("Bar");
    engine::RectTransform& rt = bar->GetRectTransform();
    // Both anchors and the pivot lie on the left edge, so a wider size makes the bar grow to the
    // right while its height follows the track.
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 1.0f});
    rt.SetPivot({0.0f, 0.5f});
    rt.SetSizeDelta({18.0f, 0.0f});
    ScreenKit::Icon(*bar, "button_green")->SetRaycastTarget(false);
    ScreenKit::AddIcon(*container, "Icon", {0.0f, 0.0f, 36.0f, 36.0f}, "CarsCollection/CarsCollection1")
        ->SetRaycastTarget(false);
    // The label belongs to the track, not the bar, so its text stays centred on the full length
    // whatever the progress.
    GameObject* label = track->CreateChild("Label");
    Stretch(*label);
    progress->Label = ScreenKit::Label(*label, CarsText.WithSize(14).WithWrap(false).Centred());
    progress->Bar = &rt;
    // The minimum equals the width the bar is built with and the height of the track, so an empty
    // bar is still a visible stub.
    progress->BarMinWidth = 18.0f;
    progress->AnimationDuration = 0.3f;
    progress->Container = container;
    // Sections are numbered by toggles, not by child index. With a toggle, a plain object and
    // another toggle, the two toggles get sections 0 and 1. The order of the tabs must therefore
    // match the order of the sections.
    int section = 0;
    for (int i = 0; i < tabs->GetChildCount(); ++i) {
        if (auto* toggle = tabs->GetChild(i)->GetComponent<engine::widgets::Toggle>()) {
            // The section is captured by value, so each listener keeps its own number as the
            // counter moves on. The toggles live outside the holder, so the listener is tied to
            // the holder's lifetime.
            toggle->OnValueChanged.AddListener(holder->GetLifetime(), [progress, section](bool isOn) {
                // Changing tabs also reports the one being switched off; that report is ignored so
                // it cannot set the old section again.
                if (isOn) {
                    progress->SetSection(section);
                }
            });
            ++section;
        }
    }
}

}  // namespace

// Reuses the title and property rows of the car screens inside a panel owned by the caller. The
// title ends at 42 and the rows fill 46 to 136, so the panel needs at least that height.
void CarsCollectionTemplates::BuildCarSummary(GameObject& panel, float width) {
    ScreenKit::Icon(panel, "rounded_white")->SetRaycastTarget(false);
    AddCarTitle(panel, {16.0f, 8.0f, width - 32.0f, 34.0f}, 24);
    AddProperties(panel, 46.0f, width);
}

// Must run before any of these paths is asked for. The paths come from the same constants and
// layer factory that the openers use, so a template and its users cannot drift apart.
void CarsCollectionTemplates::Register(engine::Templates& templates) {
    templates.Register(GameView::GameLayerFactory::PathOf(GameView::GameLayer::CarsCollection), &BuildLayer);
    templates.Register(std::string(CellPath), &BuildCell);
    templates.Register(std::string(UpgradeDialog.Path), &BuildUpgradeDialog);
    templates.Register(std::string(CooldownDialog.Path), &BuildCooldownDialog);
    templates.Register(std::string(InfoDialog.Path), &BuildInfoDialog);
    templates.Register(std::string(NotificationDialog.Path), &BuildNotificationDialog);
    templates.Register(std::string(ButtonPath), &BuildButton);
    // Extend adds to a layer that has its own builder, instead of defining one, so these functions
    // receive an object with content of its own.
    templates.Extend(GameView::GameLayerFactory::PathOf(GameView::GameLayer::Job), &AddUnlockProgressBar);
    templates.Extend(GameView::GameLayerFactory::PathOf(GameView::GameLayer::CarTwoCards),
                     &CarsCollectionMiniGameTimerBehaviour::AddTo);
}

}  // namespace GameCollection
