/*
 * Builds in code the object trees of the business layer: the layer itself, the list's cell, the
 * four dialogs and the button in the main view. Register pairs a path with a builder function, and
 * a builder receives an empty root, adds children and components to it, and stores pointers to
 * them in the behaviours that later fill in the texts and switch the parts. Builders set sizes,
 * sprites, fixed texts and tap handlers; they read nothing from the business model. The handlers
 * capture component pointers from the tree being built, so a button and the component it calls
 * belong to the same object tree.
 */
#include "economy/layer/BusinessLayerTemplates.h"

#include <memory>
#include <string>

#include "core/items/ItemsCategory.h"
#include "economy/layer/BusinessFields.h"
#include "economy/layer/BusinessLayer.h"
#include "economy/layer/BusinessManagerAnimationController.h"
#include "economy/layer/UIBusiness.h"
#include "economy/layer/UpgradePanel.h"
#include "engine/GameObject.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/guards/views/GuardButtonBehaviour.h"
#include "shell/guards/views/GuardStateBehaviour.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/scene/MainViewButtonColumn.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"
#include "shell/scene/layers/LayerRoot.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "shell/views/SharedViewParts.h"
#include "store/view/StoreViewTemplates.h"
#include "util/ui/LazyListBase.h"
#include "util/ui/kit/ScreenKit.h"

namespace BusinessSystem::UI {

namespace {

using engine::GameObject;
using engine::widgets::Button;
using engine::widgets::Image;
using engine::widgets::Text;
using ScreenKit::Place;
using ScreenKit::Rect;
using ScreenKit::Stretch;
using Templates = BusinessLayerTemplates;
namespace Parts = GameView::PanelParts;

// The parts of a cell are placed by fixed coordinates worked out from this width, so changing it
// moves everything aligned to the right edge.
constexpr float CellWidth = 374.0f;
// The height of the visible back, 176 - 8 = 168. Buttons at the foot of a face are placed by
// subtracting from it, so they follow a change of CellHeight.
constexpr float CellInner = BusinessCellsFactory::CellHeight - 8.0f;
constexpr float IconSize = 72.0f;
// The icon ends at 16 + 72 = 88, so text starting at 104 leaves a gap of 16 beside it.
constexpr float TextLeft = 104.0f;
// 374 - 104 - 12 = 258, which leaves a margin of 12 at the right edge.
constexpr float TextWidth = CellWidth - TextLeft - 12.0f;

// The base of the text styles here. Labels take no raycasts, so a tap on text lying over a button
// reaches the button.
constexpr ScreenKit::TextStyle Plain = ScreenKit::TextStyle{.Colour = Templates::Ink, .RaycastTarget = false};
constexpr ScreenKit::TextStyle Centred = Plain.Centred();
constexpr ScreenKit::TextStyle Caption = Centred.WithColour({0xFF, 0xFF, 0xFF, 0xFF});

// A stretched face of the cell.
GameObject* Face(GameObject& cell, const char* name) {
    // Faces cover the whole cell and lie over one another, so coordinates within a face are cell
    // coordinates and the faces can be swapped without moving anything.
    GameObject* face = cell.CreateChild(name);
    Stretch(*face);
    return face;
}

// Each of the four faces puts its icon in this same place, so the picture does not jump when the
// cell changes state.
Image* FaceIcon(GameObject& face) {
    auto* icon = ScreenKit::AddIcon(face, "Icon", {16.0f, 16.0f, IconSize, IconSize});
    icon->SetRaycastTarget(false);
    return icon;
}

// A long name stays on one line and shrinks from 20 down to 14 instead of wrapping into the line
// below, which starts about 40 from the top.
Text* FaceTitle(GameObject& face) {
    return ScreenKit::AddLabel(face, "Title", {TextLeft, 12.0f, TextWidth, 28.0f},
                               Plain.WithSize(20).WithWrap(false).ShrinkingTo(14));
}

// Returns the object and not the image, because the callers that keep a badge show or hide it as a
// whole. It takes no raycasts, so a badge lying on a button does not swallow the tap.
GameObject* Badge(GameObject& face, const char* name, Rect at, std::string_view sprite) {
    auto* badge = ScreenKit::AddIcon(face, name, at, sprite);
    badge->SetRaycastTarget(false);
    return &badge->GetGameObject();
}

// A button with a caption of the size.
Button* CaptionedButton(GameObject& parent, const char* name, Rect at, std::string_view sprite, int size,
                        Text** caption) {
    Button* button = ScreenKit::AddButton(parent, name, at, sprite);
    // The smallest size is two thirds in whole numbers: 22 gives 44 / 3 = 14, and 13 gives 26 / 3
    // = 8. Multiplying before dividing matters, since 2 / 3 alone would be 0.
    Text* label = ScreenKit::AddCaption(*button, Caption.WithSize(size).ShrinkingTo(size * 2 / 3));
    // The caller may pass null when it has no use for the label. Otherwise it gets the label to
    // translate once or to keep for a changing price.
    if (caption) {
        *caption = label;
    }
    return button;
}

// This face has no title, just a fixed translated text, so a business that is still locked does
// not show its name.
void BuildLockedFace(GameObject& cell, UIBusiness& view) {
    GameObject* face = Face(cell, "Locked");
    auto* field = face->AddComponent<LockedBusinessField>();
    field->Icon = FaceIcon(*face);
    // Greys the picture and makes it partly transparent: an alpha of 0xA0 is 160 of 255, about 63
    // per cent.
    field->Icon->SetColour({0x80, 0x80, 0x80, 0xA0});
    // Spans 62 to 92 both ways, so it sits on the lower right corner of the icon, which ends at
    // 88, and sticks out by 4.
    Badge(*face, "Lock", {62.0f, 62.0f, 30.0f, 30.0f}, "item_locked");
    ScreenKit::Translate(*ScreenKit::AddLabel(*face, "Label", {TextLeft, 40.0f, TextWidth, 40.0f},
                                              Plain.WithSize(18).WithColour(Templates::Muted)),
                         "GUI/BusinessLocked");
    field->MegaManagerBadge =
        Badge(*face, "MegaManager", {CellWidth - 44.0f, 10.0f, 32.0f, 32.0f}, "business_mega_manager");
    view.LockedField = field;
}

// The countdown and the no-connection text are two frames over the same area, to be swapped as a
// whole. Icon, title and video button are children of the face and not of a frame, so switching
// the frames leaves them in place.
void BuildCooldownFace(GameObject& cell, UIBusiness& view) {
    GameObject* face = Face(cell, "Cooldown");
    auto* field = face->AddComponent<CooldownBusinessField>();
    field->Icon = FaceIcon(*face);
    field->Title = FaceTitle(*face);
    GameObject* frame = face->CreateChild("CooldownFrame");
    Stretch(*frame);
    ScreenKit::Translate(*ScreenKit::AddLabel(*frame, "Caption", {TextLeft, 44.0f, TextWidth, 22.0f},
                                              Plain.WithSize(15).WithColour(Templates::Muted)),
                         "GUI/BusinessOpensIn");
    field->CooldownText = ScreenKit::AddLabel(*frame, "Time", {TextLeft, 66.0f, TextWidth, 32.0f},
                                              Plain.WithSize(26).WithWrap(false));
    GameObject* offline = face->CreateChild("NoInternetFrame");
    Stretch(*offline);
    // Runs from 44 to 98, the same span as the caption (44 to 66) and the time (66 to 98) that it
    // stands in for.
    ScreenKit::Translate(*ScreenKit::AddLabel(*offline, "Label", {TextLeft, 44.0f, TextWidth, 54.0f},
                                              Plain.WithSize(16).WithColour(Templates::Muted)),
                         "GUI/BusinessNoInternet");
    // A new cell starts with the countdown frame visible; without this both texts would be drawn
    // over each other until the field is first updated.
    offline->SetActive(false);
    // The video that shortens the countdown of this business.
    field->VideoComponent = Ads::RewardedVideoLaunchBehaviour::AddTo(
                                *CaptionedButton(*face, "Video", {TextLeft, CellInner - 56.0f, 160.0f, 44.0f},
                                                 "button", 18, &field->VideoButtonText),
                                Ads::RewardedVideoLocation::BusinessSpeedUp)
                                ->GetComponent<Ads::RewardedVideoComponent>();
    field->CooldownFrame = frame;
    field->NoInternetFrame = offline;
    // The animation is attached to the icon's own object, so the icon has to exist by now.
    field->SetWorkAnimation(GameView::SharedViewParts::AddWorkAnimation(field->Icon->GetGameObject()));
    view.CooldownField = field;
}

// Offers the purchase through two buttons in one place, a green and a grey one, each with its own
// cost label. Both are left active here; the choice between them is made when the field is
// updated, not while the face is built.
void BuildForSaleFace(GameObject& cell, UIBusiness& view) {
    GameObject* face = Face(cell, "ForSale");
    auto* field = face->AddComponent<UnlockedBusinessField>();
    field->Icon = FaceIcon(*face);
    field->Title = FaceTitle(*face);
    field->Income =
        ScreenKit::AddLabel(*face, "Income", {TextLeft, 42.0f, TextWidth, 22.0f}, Plain.WithSize(16));
    // No level nor tickets label: a business for sale has no level yet, and a purchase brings no tickets.
    field->MegaManagerBadge =
        Badge(*face, "MegaManager", {CellWidth - 44.0f, 10.0f, 32.0f, 32.0f}, "business_mega_manager");
    // Check mark and text are children of one panel, so hiding RequirementsPanel removes both at
    // once.
    GameObject* requirements = face->CreateChild("Requirements");
    ScreenKit::PlaceTopLeft(*requirements, TextLeft, 66.0f, TextWidth, 26.0f);
    field->RequirementsCheck = ScreenKit::AddIcon(*requirements, "Check", {0.0f, 1.0f, 24.0f, 24.0f});
    field->RequirementsCheck->SetRaycastTarget(false);
    field->RequirementsText =
        ScreenKit::AddLabel(*requirements, "Text", {0.0f, 2.0f, TextWidth, 24.0f}, Plain.WithSize(14));
    field->RequirementsPanel = requirements;
    // Shared by both buttons so that they cover each other exactly: the top is at 168 - 60 = 108
    // and the bottom at 156, inside the back of 168.
    const Rect buy{TextLeft, CellInner - 60.0f, TextWidth, 48.0f};
    field->BuyButton = CaptionedButton(*face, "Buy", buy, "button_green", 22, &field->BuyCost);
    field->GreyButton = CaptionedButton(*face, "BuyLocked", buy, "button_grey", 22, &field->GreyCost);
    // The button raises the field's OnBuy event and buys nothing itself; the purchase is up to
    // whoever listens to OnBuy. The pointer is captured by value, since the local variable is gone
    // once the builder returns.
    field->BuyButton->OnClick.AddListener([field] { field->OnBuy.Invoke(); });
    // A tap on the grey button leads the player to what is still required, so it is a working
    // button and not a dead picture.
    field->GreyButton->OnClick.AddListener([field] { field->ResolveRequirements(); });
    view.UnlockedField = field;
}

// Made at the first call and then shared by every cell, as the static local is initialised once.
// It is handed out as const because a change made for one cell would show in all of them.
std::shared_ptr<const engine::AnimatorController> WorkerController() {
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        // Makes a pose that swaps the sprite of the object it is given and ignores its float
        // argument. The inner function copies the name, because it is called long after this
        // parameter has gone. An object without an Image is left as it is.
        auto pose = [](std::string sprite) {
            return [sprite](GameObject& object, float) {
                if (auto* image = object.GetComponent<Image>()) {
                    image->SetSprite(sprite);
                }
            };
        };
        // One run is the whole working clip: 30 frames a game day at the pace the worker sets.
        built->AddClip({std::string(BusinessManagerAnimationController::WorkingClip),
                        BusinessManagerAnimationController::ClipRate});
        // Each clip's name is also the name of its state below, so one constant serves to address
        // both.
        built->AddClip({std::string(BusinessManagerAnimationController::WaitingClip), 2.0f});
        built->AddState({std::string(BusinessManagerAnimationController::WorkingClip),
                         std::string(BusinessManagerAnimationController::WorkingClip), true,
                         pose("business_worker")});
        built->AddState({std::string(BusinessManagerAnimationController::WaitingClip),
                         std::string(BusinessManagerAnimationController::WaitingClip), true,
                         pose("business_worker_idle")});
        return std::shared_ptr<const engine::AnimatorController>(built);
    }();
    return controller;
}

// The busiest face: income, level, the manager slot, the run's bar, the upgrade button and the
// worker. It takes the view by reference because the bar's tap goes to UIBusiness, while the other
// parts are handed to the field.
void BuildOwnedFace(GameObject& cell, UIBusiness& view) {
    GameObject* face = Face(cell, "Owned");
    auto* field = face->AddComponent<OpenBusinessField>();
    field->Icon = FaceIcon(*face);
    field->Title = FaceTitle(*face);
    // Narrower by 90 than the other lines: it runs from 104 to 272 and so stops short of the hire
    // button, which starts at 278.
    field->TitleIncome =
        ScreenKit::AddLabel(*face, "Income", {TextLeft, 40.0f, TextWidth - 90.0f, 22.0f}, Plain.WithSize(16));
    // Sits just under the icon, which ends at 88, and has the icon's width, so the centred level
    // stays in line with the picture.
    field->Level = ScreenKit::AddLabel(*face, "Level", {16.0f, 92.0f, IconSize, 20.0f}, Centred.WithSize(13));
    field->X2Badge = Badge(*face, "X2", {8.0f, 8.0f, 30.0f, 30.0f}, "business_x2");

    // Who runs it, at the top right: exactly one of the four pictures.
    const Rect managerAt{CellWidth - 56.0f, 8.0f, 44.0f, 44.0f};
    field->HireButton = ScreenKit::AddButton(*face, "Hire", managerAt, "business_manager_slot");
    // The four pictures are children of the hire button at the same place, 36 wide with 4 to spare
    // on each side of the 44 slot. As badges they take no raycasts, so a tap on whichever is shown
    // presses the button.
    field->NoManagerIcon = Badge(field->HireButton->GetGameObject(), "NoManager", {4.0f, 4.0f, 36.0f, 36.0f},
                                 "business_no_manager");
    field->ManagerIcon =
        Badge(field->HireButton->GetGameObject(), "Manager", {4.0f, 4.0f, 36.0f, 36.0f}, "business_manager");
    field->MegaManagerIcon = Badge(field->HireButton->GetGameObject(), "MegaManager",
                                   {4.0f, 4.0f, 36.0f, 36.0f}, "business_mega_manager");
    field->AutoCollectIcon = Badge(field->HireButton->GetGameObject(), "AutoCollect",
                                   {4.0f, 4.0f, 36.0f, 36.0f}, "business_auto_collect");
    // Needed just long enough to translate it: the text is fixed, so the field keeps no pointer to
    // it.
    Text* hireCaption = nullptr;
    field->HireTextButton = CaptionedButton(*face, "HireText", {CellWidth - 96.0f, 54.0f, 84.0f, 24.0f},
                                            "button_secondary", 13, &hireCaption);
    ScreenKit::Translate(*hireCaption, "GUI/BusinessHire");

    // The run's bar; a tap on it while idle starts the run.
    const Rect barAt{TextLeft, 84.0f, TextWidth - 60.0f, 34.0f};
    // The bar is itself the button. Its fill, mask and labels are children with the bar's full
    // size of 198 by 34, so they move and hide with it.
    field->CollectButton = ScreenKit::AddButton(*face, "Collect", barAt, "bar_background");
    GameObject& bar = field->CollectButton->GetGameObject();
    field->Progress =
        ScreenKit::AddIcon(bar, "Fill", {0.0f, 0.0f, barAt.Width, barAt.Height}, "business_progress");
    // With the filled type progress is shown by a fill amount, so the image keeps its size and its
    // picture is cut and not squeezed.
    field->Progress->SetType(Image::ImageType::Filled);
    field->Progress->SetRaycastTarget(false);
    field->ProgressMask =
        Badge(bar, "Mask", {0.0f, 0.0f, barAt.Width, barAt.Height}, "business_progress_mask");
    field->ProgressLabel = ScreenKit::AddLabel(bar, "Label", {0.0f, 0.0f, barAt.Width, barAt.Height},
                                               Centred.WithSize(17).WithWrap(false).ShrinkingTo(12));
    // Has the same place and style as ProgressLabel; the two are alternatives, and showing both
    // would print one text over the other.
    field->DisabledProgressLabel =
        ScreenKit::AddLabel(bar, "DisabledLabel", {0.0f, 0.0f, barAt.Width, barAt.Height},
                            Centred.WithSize(17).WithWrap(false).ShrinkingTo(12));
    // Starts at 104 + 198 - 14 = 288 across and 84 - 12 = 72 down, so it straddles the bar's upper
    // right corner. It belongs to the face and not to the bar.
    field->Exclamation =
        Badge(*face, "Exclamation", {barAt.X + barAt.Width - 14.0f, barAt.Y - 12.0f, 24.0f, 24.0f}, "marker");
    // Capturing the view by reference is sound because it refers to the component on the cell's
    // root, which owns this button's tree, and not to the local parameter.
    field->CollectButton->OnClick.AddListener([&view] { view.StartCollecting(); });
    // The business lessons point at the parts of the cell by the business's name.
    Tutorial::TutorialMarkerBehaviour::AddTo(bar, "{0}.Collect", field->CollectButton,
                                             Tutorial::PointerLocation::Bottom);
    Tutorial::TutorialMarkerBehaviour::AddTo(field->HireButton->GetGameObject(), "{0}.Manager",
                                             field->HireButton, Tutorial::PointerLocation::Left);
    // Passes no button: the income is something to point at, not something to tap.
    Tutorial::TutorialMarkerBehaviour::AddTo(field->TitleIncome->GetGameObject(), "{0}.Income", nullptr);

    Text* upgradeCaption = nullptr;
    // Runs from 168 - 44 = 124 to 162, below the bar, which ends at 84 + 34 = 118.
    field->UpgradeButton = CaptionedButton(*face, "Upgrade", {TextLeft, CellInner - 44.0f, TextWidth, 38.0f},
                                           "button_green", 18, &upgradeCaption);
    ScreenKit::Translate(*upgradeCaption, "GUI/BusinessUpgrade");
    Tutorial::TutorialMarkerBehaviour::AddTo(field->UpgradeButton->GetGameObject(), "{0}.Upgrade",
                                             field->UpgradeButton, Tutorial::PointerLocation::Bottom);

    GameObject* worker = face->CreateChild("Worker");
    ScreenKit::PlaceTopLeft(*worker, CellWidth - 54.0f, 84.0f, 40.0f, 40.0f);
    // The pose functions look for an Image on the object they are given, so the worker needs this
    // one beside its Animator. The idle sprite is what shows before a state has been played.
    ScreenKit::Icon(*worker, "business_worker_idle")->SetRaycastTarget(false);
    auto* animator = worker->AddComponent<engine::Animator>();
    animator->SetController(WorkerController());
    // Sits on the face and reaches the animator through a pointer, so the field and the controller
    // that drives the worker are on one object.
    auto* controller = face->AddComponent<BusinessManagerAnimationController>();
    controller->Animator = animator;
    field->Worker = controller;
    view.OpenField = field;
}

void BuildCell(GameObject& root) {
    engine::RectTransform& rt = root.GetRectTransform();
    rt.SetSizeDelta({CellWidth, BusinessCellsFactory::CellHeight});
    // Made before the faces so that they are drawn over it. It is 168 high in a cell of 176, and
    // the strip of 8 left at the bottom separates the rows.
    GameObject* back = root.CreateChild("Back");
    ScreenKit::PlaceTopLeft(*back, 0.0f, 0.0f, CellWidth, CellInner);
    ScreenKit::Icon(*back, "business_cell")->SetRaycastTarget(false);
    GameObject* faces = &root;
    auto* view = root.AddComponent<UIBusiness>();
    // Each builder makes one face and stores its field in the view. All four are built with the
    // cell, so a change of state later means switching faces and not creating objects.
    BuildLockedFace(*faces, *view);
    BuildCooldownFace(*faces, *view);
    // Has to run before the marker below is added, which reads UnlockedField and its BuyButton.
    BuildForSaleFace(*faces, *view);
    BuildOwnedFace(*faces, *view);
    // The whole cell under the business's name; a tap on it is the purchase.
    Tutorial::TutorialMarkerBehaviour::AddTo(root, "{0}", view->UnlockedField->BuyButton,
                                             Tutorial::PointerLocation::Left)
        ->PointerTarget = &view->UnlockedField->BuyButton->GetRectTransform();
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
    // Put here so that the cells factory finds it by lookup and has just to set the business.
    root.AddComponent<BusinessInitializerBehaviour>();
}

// An object of its own for each part that re-reads the model at every update post.
template <class T>
T* Updated(GameObject& object) {
    // Returns the component so that the caller can set its public fields straight away, before it
    // first draws.
    auto* component = object.AddComponent<T>();
    object.AddComponent<GameView::ScreenUpdaterBehaviour>();
    return component;
}

// Stacks three bands from the top: a header of 112, the collect-all offer of 56, and the scrolling
// list in the rest. Later bands are placed by adding the earlier heights, so changing one constant
// moves everything beneath it.
void BuildLayer(GameObject& root) {
    constexpr float HeaderHeight = 112.0f;
    constexpr float CollectAllHeight = 56.0f;
    GameView::BuildLayerRoot(root);

    GameObject* header = root.CreateChild("Header");
    // Pinned to the top edge and stretched sideways with 16 free on each side. It reaches from 8
    // to 112 below the top, so it is 104 high.
    Place(*header, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -HeaderHeight}, {-16.0f, -8.0f});
    GameObject* title = header->CreateChild("Title");
    Place(*title, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -48.0f}, {0.0f, 0.0f});
    ScreenKit::Translate(*ScreenKit::Label(*title, Centred.WithSize(30)), Templates::TitleKey);
    GameObject* income = header->CreateChild("Income");
    // Pinned to the header's bottom edge, from 4 to 50 above it. With the title taking the top 48
    // of 104, the two lines stay 6 apart.
    Place(*income, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 4.0f}, {0.0f, 50.0f});
    Updated<GlobalIncome>(*income)->Label = ScreenKit::Label(*income, Centred.WithSize(22).ShrinkingTo(14));
    GameObject* exclamation = header->CreateChild("Exclamation");
    ScreenKit::PlaceTopLeft(*exclamation, 0.0f, 8.0f, 32.0f, 32.0f);
    auto* mark = Updated<BusinessExclamation>(*exclamation);
    // The mark is a child of the object that carries the component. If the component hid its own
    // object, it would also stop the updates that have to bring the mark back.
    mark->Mark = Badge(*exclamation, "Mark", {0.0f, 0.0f, 32.0f, 32.0f}, "marker");

    GameObject* collectAll = root.CreateChild("CollectAll");
    // From 112 + 56 = 168 up to 112 below the top, directly under the header.
    Place(*collectAll, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -HeaderHeight - CollectAllHeight},
          {-16.0f, -HeaderHeight});
    // Sits on the parent of both panels, so it stays active whichever of them is hidden.
    auto* all = Updated<BusinessCollectAllItemBehaviour>(*collectAll);
    GameObject* active = collectAll->CreateChild("Active");
    Stretch(*active);
    // The video that starts every idle run: its launch is the advertising's.
    Button* video = ScreenKit::Button(*active, "button");
    ScreenKit::Translate(*ScreenKit::AddCaption(*video, Caption.WithSize(20).ShrinkingTo(14)),
                         "GUI/BusinessCollectAll");
    GameObject* locked = collectAll->CreateChild("Locked");
    Stretch(*locked);
    // Takes no raycasts and is no button, so a tap on the greyed offer starts nothing.
    ScreenKit::Icon(*locked, "button_grey")->SetRaycastTarget(false);
    // The same offer, greyed while no run waits for it.
    ScreenKit::Translate(*ScreenKit::Label(*locked, Caption.WithSize(20).ShrinkingTo(14)),
                         "GUI/BusinessCollectAll");
    all->ActivePanel = active;
    all->LockedPanel = locked;

    GameObject* scroll = root.CreateChild("Scroll");
    // Fills the layer down to its bottom edge and starts 112 + 56 + 8 = 176 below the top, which
    // leaves 8 under the offer.
    Place(*scroll, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, -HeaderHeight - CollectAllHeight - 8.0f});
    auto* scrollRect = scroll->AddComponent<engine::widgets::ScrollRect>();
    scrollRect->SetHorizontal(false);
    GameObject* viewport = scroll->CreateChild("Viewport");
    Stretch(*viewport);
    // A mask clips to the graphic on its own object, so the viewport needs one even though
    // SetShowMaskGraphic(false) keeps it from being seen.
    ScreenKit::Icon(*viewport);
    viewport->AddComponent<engine::widgets::Mask>()->SetShowMaskGraphic(false);
    GameObject* content = viewport->CreateChild("Content");
    // Starts with no height and hangs from the viewport's top edge, so the first row is at the top
    // and the content extends downwards.
    Place(*content, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    scrollRect->SetViewport(&viewport->GetRectTransform());
    scrollRect->SetContent(&content->GetRectTransform());
    // Added after the scroll rect has its viewport and content, so SetScroll receives a complete
    // one. The rows are not made here: the list sets its items when it is enabled or updated, and
    // asks the cells factory for them.
    auto* list = scroll->AddComponent<BusinessInitializer>();
    list->SetScroll(scrollRect);
    list->SetOffsets({4.0f, 4.0f, 96.0f});
    // Rows that leave the view are given up instead of hidden, so a long chain does not keep a
    // full cell tree for each business.
    list->SetItemsDisablePolicy(ProjectUtils::LazyListBase::ItemsDisablePolicy::ReleaseInvisible);
    // Drives BusinessInitializer::UpdateView, which is how a visible list notices that the chain
    // has been replaced.
    scroll->AddComponent<GameView::ScreenUpdaterBehaviour>();
}

// Lays out labels, counter bar and buttons and hands them to the UpgradePanel, which holds the
// values. The presenter is kept as well, since it closes the dialog when nobody else has claimed
// that.
void BuildUpgradeDialog(GameObject& root) {
    constexpr float Width = 340.0f;
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {Width, 420.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/BusinessUpgradeTitle");
    auto* panel = root.AddComponent<UpgradePanel>();
    panel->Level =
        ScreenKit::AddLabel(root, "Level", {16.0f, 70.0f, Width - 32.0f, 28.0f}, Centred.WithSize(20));
    panel->CurrentIncome = ScreenKit::AddLabel(root, "CurrentIncome", {16.0f, 104.0f, Width - 32.0f, 28.0f},
                                               Centred.WithSize(18));
    panel->IncomeGrowth = ScreenKit::AddLabel(root, "IncomeGrowth", {16.0f, 134.0f, Width - 32.0f, 28.0f},
                                              Centred.WithSize(18));
    panel->Counter =
        ScreenKit::AddLabel(root, "Counter", {16.0f, 176.0f, Width - 32.0f, 24.0f}, Centred.WithSize(16));
    GameObject* bar = root.CreateChild("CounterBar");
    // The bar runs from 24 to 24 + 244 = 268, and the target label starts at 340 - 66 = 274, so
    // the number stands just right of the bar.
    ScreenKit::PlaceTopLeft(*bar, 24.0f, 206.0f, Width - 96.0f, 22.0f);
    ScreenKit::Icon(*bar, "bar_background")->SetRaycastTarget(false);
    panel->CounterBar =
        ScreenKit::AddIcon(*bar, "Fill", {0.0f, 0.0f, Width - 96.0f, 22.0f}, "business_progress");
    panel->CounterBar->SetType(Image::ImageType::Filled);
    panel->CounterBar->SetRaycastTarget(false);
    panel->CounterTarget =
        ScreenKit::AddLabel(root, "Target", {Width - 66.0f, 204.0f, 44.0f, 26.0f}, Centred.WithSize(18));
    // One rectangle for the green and the grey button, so the price stays in place when one
    // replaces the other.
    const Rect buy{24.0f, 250.0f, Width - 48.0f, 56.0f};
    panel->BuyButton = CaptionedButton(root, "Buy", buy, "button_green", 24, &panel->BuyCost);
    panel->GreyButton = CaptionedButton(root, "BuyLocked", buy, "button_grey", 24, &panel->GreyCost);
    panel->BuyButton->OnClick.AddListener([panel] { panel->OnBuy.Invoke(); });
    Tutorial::TutorialMarkerBehaviour::AddTo(panel->BuyButton->GetGameObject(), "BusinessUpgrade",
                                             panel->BuyButton, Tutorial::PointerLocation::Bottom);
    panel->CloseButton = Parts::AddBottomButton(root, "Close", 0.0f, 1.0f, "button_secondary");
    Tutorial::TutorialMarkerBehaviour::AddTo(panel->CloseButton->GetGameObject(), "Close", panel->CloseButton,
                                             Tutorial::PointerLocation::Bottom);
    ScreenKit::Translate(*Parts::AddCaption(panel->CloseButton->GetGameObject(), 24), "GUI/Ok");
    // A listener on OnClose takes over the closing: the presenter is then not called, so that
    // listener has to close the dialog itself. With no listener the button closes the dialog
    // directly.
    panel->CloseButton->OnClick.AddListener([panel, presenter] {
        if (panel->OnClose.GetListenerCount() > 0) {
            panel->OnClose.Invoke();
        } else {
            presenter->Close();
        }
    });
}

// Builds one row with picture, text and an area at the right, and returns its state component so
// that the caller can fill the purchase panel. The row is 340 - 32 = 308 wide and the label ends
// at 64 + 150 = 214, where that panel begins.
BusinessManagerStateBehaviour* ManagerRow(GameObject& root, const char* name, float top,
                                          std::string_view sprite, std::string_view key) {
    constexpr float Width = 340.0f;
    GameObject* row = root.CreateChild(name);
    ScreenKit::PlaceTopLeft(*row, 16.0f, top, Width - 32.0f, 64.0f);
    ScreenKit::Icon(*row, "business_row")->SetRaycastTarget(false);
    auto* state = row->AddComponent<BusinessManagerStateBehaviour>();
    state->Icon = ScreenKit::AddIcon(*row, "Icon", {8.0f, 8.0f, 48.0f, 48.0f}, sprite);
    state->Icon->SetRaycastTarget(false);
    ScreenKit::Translate(*ScreenKit::AddLabel(*row, "Label", {64.0f, 6.0f, 150.0f, 52.0f},
                                              Plain.WithSize(17).ShrinkingTo(12).Aligned(
                                                  engine::widgets::HorizontalAlignment::Left,
                                                  engine::widgets::VerticalAlignment::Middle)),
                         key);
    // Spans 256 to 296, inside the area the purchase panel covers (214 to 304), so the check mark
    // and the purchase are meant to replace each other.
    state->CheckIcon =
        Badge(*row, "Check", {Width - 32.0f - 52.0f, 12.0f, 40.0f, 40.0f}, "business_check_done");
    // Left empty here, since the three rows put different buttons in it.
    GameObject* purchase = row->CreateChild("Purchase");
    ScreenKit::PlaceTopLeft(*purchase, 214.0f, 10.0f, 90.0f, 44.0f);
    state->PurchasePanel = purchase;
    return state;
}

// Three rows of one shape, each with its own way to obtain what it names: coins, a store item, or
// a store page. The coin purchase and the store page go through the dialog behaviour, which is
// therefore added before the rows are wired.
void BuildManagerDialog(GameObject& root) {
    constexpr float Width = 340.0f;
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {Width, 420.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/BusinessManagerTitle");
    auto* dialog = root.AddComponent<BusinessManagerDialogBehaviour>();
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
    // The tops 76, 148 and 220 are 72 apart: a row of 64 and a gap of 8.
    dialog->ManagerState = ManagerRow(root, "Manager", 76.0f, "business_manager", "GUI/BusinessManagerRow");
    dialog->MegaManagerState =
        ManagerRow(root, "MegaManager", 148.0f, "business_mega_manager", "GUI/BusinessMegaManagerRow");
    dialog->ChiefState = ManagerRow(root, "Chief", 220.0f, "business_auto_collect", "GUI/BusinessChiefRow");

    // The manager for coins, in the manager row.
    GameObject& slot = *dialog->ManagerState->PurchasePanel;
    auto* purchase = slot.AddComponent<BusinessManagerPurchaseBehaviour>();
    Text* price = nullptr;
    purchase->Button = CaptionedButton(slot, "Buy", {0.0f, 0.0f, 90.0f, 44.0f}, "button_green", 16, &price);
    purchase->Label = price;
    // The purchase component holds the button and the price label, while the purchase itself is
    // made by the dialog, so the tap goes there.
    purchase->Button->OnClick.AddListener([dialog] { dialog->PurchaseManager(); });
    dialog->Purchase = purchase;
    // The mega manager's store cell: the store's buy button, which the provider hands its item.
    GameObject& store = *dialog->MegaManagerState->PurchasePanel;
    store.AddComponent<BusinessManagerStoreItemProviderBehaviour>();
    StoreView::StoreViewTemplates::AddItemButton(store, "StoreItem", {0.0f, 0.0f, 90.0f, 44.0f});
    // The auto-collect boosters' store page.
    GameObject& chief = *dialog->ChiefState->PurchasePanel;
    Text* more = nullptr;
    Button* page = CaptionedButton(chief, "Store", {0.0f, 0.0f, 90.0f, 44.0f}, "button", 16, &more);
    ScreenKit::Translate(*more, "GUI/BusinessChiefStore");
    page->OnClick.AddListener([dialog] { dialog->OpenAutoCollectStore(); });
    auto* close = Parts::AddBottomButton(root, "Close", 0.0f, 1.0f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(close->GetGameObject(), 24), "GUI/Ok");
    close->OnClick.AddListener([presenter] { presenter->Close(); });
    Tutorial::TutorialMarkerBehaviour::AddTo(close->GetGameObject(), "Close", close,
                                             Tutorial::PointerLocation::Bottom);
}

// Has no behaviour of its own: two fixed texts and a button that closes it through the presenter.
void BuildStoreDialog(GameObject& root) {
    constexpr float Width = 340.0f;
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {Width, 320.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/BusinessAutocollectTitle");
    ScreenKit::Translate(*Parts::AddMessage(root, 96.0f, 76.0f), "GUI/BusinessAutocollectMessage");
    auto* close = Parts::AddBottomButton(root, "Close", 0.0f, 1.0f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(close->GetGameObject(), 24), "GUI/Ok");
    close->OnClick.AddListener([presenter] { presenter->Close(); });
}

// Shows the income gathered by the managers in a label that the behaviour fills. The button calls
// Activate and not the presenter, so taking the reward and whatever follows it are in the
// behaviour's hands.
void BuildOfflineDialog(GameObject& root) {
    constexpr float Width = 340.0f;
    Parts::BuildRoot(root, {Width, 320.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/BusinessOfflineTitle");
    ScreenKit::Translate(*Parts::AddMessage(root, 170.0f, 76.0f), "GUI/BusinessOfflineMessage");
    auto* dialog = root.AddComponent<BusinessManagerOfflineIncomeDialogBehaviour>();
    dialog->RewardLabel =
        ScreenKit::AddLabel(root, "Reward", {16.0f, 150.0f, Width - 32.0f, 44.0f}, Centred.WithSize(32));
    auto* take = Parts::AddBottomButton(root, "Take", 0.0f, 1.0f, "button_green");
    ScreenKit::Translate(*Parts::AddCaption(take->GetGameObject(), 24), "GUI/BusinessOfflineTake");
    // The rectangle of the button the player has just tapped when Activate runs.
    dialog->AnimationSource = &take->GetGameObject().GetRectTransform();
    take->OnClick.AddListener([dialog] { dialog->Activate(); });
}

// A tap does not open the layer directly. It goes to the guard, and the guard's OnAvailable event
// then calls the navigation, so a locked layer cannot be entered from here.
void BuildButton(GameObject& root) {
    // In the main view's lower left column, above the money machine's button.
    using Column = GameView::MainViewButtonColumn;
    Column::PlaceInGrid(root.GetRectTransform(), 0, 1, Templates::ButtonSize);
    Button* button = ScreenKit::Button(root, "minigame_open");
    // Taken off on both sides, so the icon is 12 smaller than the button and stays centred in it.
    constexpr float Inset = 6.0f;
    ScreenKit::AddIcon(root, "Icon",
                       {Inset, Inset, Templates::ButtonSize - 2 * Inset, Templates::ButtonSize - 2 * Inset},
                       "business_button")
        ->SetRaycastTarget(false);
    // Ends at ButtonSize - 22 + 20, so it stays 2 inside the button's right edge, as it does at
    // the top.
    auto* lockBadge =
        ScreenKit::AddIcon(root, "Lock", {Templates::ButtonSize - 22.0f, 2.0f, 20.0f, 20.0f}, "item_locked");
    lockBadge->SetRaycastTarget(false);
    // Lit while a bought business waits for its run to be started.
    GameView::SharedViewParts::AddMarkerBadge(root, ItemsDefinition::ItemsCategory::Business);
    // Shows the lock badge by the guard's state. It must carry the same tag as the guard button
    // below, or the badge and the tap would follow different guards.
    auto* state = root.AddComponent<GameView::GuardStateBehaviour>();
    state->m_Tag = std::string(Templates::GuardTag);
    state->m_LockedState = &lockBadge->GetGameObject();
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
    auto* guard = root.AddComponent<GameView::GuardButtonBehaviour>();
    guard->m_Tag = std::string(Templates::GuardTag);
    guard->m_HintLocation = GameView::PopUpHintLocation::Up;
    auto* navigation = root.AddComponent<GameView::GameNavigatorConnectorBehaviour>();
    // Attached to the guard and not to the button; wiring it to OnClick would skip the check.
    guard->OnAvailable().AddListener([navigation] { navigation->OpenBusinessScene(); });
    button->OnClick.AddListener([guard] { guard->Activate(); });
    Tutorial::TutorialMarkerBehaviour::AddTo(root, std::string(Templates::TutorialMarker), button,
                                             Tutorial::PointerLocation::Right);
}

}  // namespace

// Passes the builders as function pointers, so nothing is built here. The paths come from the
// constants of the classes that open or create the objects, so a path and its user cannot drift
// apart. A new dialog needs its own line here before its path can be created.
void BusinessLayerTemplates::Register(engine::Templates& templates) {
    templates.Register(GameView::GameLayerFactory::PathOf(GameView::GameLayer::Business), &BuildLayer);
    templates.Register(std::string(BusinessCellsFactory::CellPath), &BuildCell);
    templates.Register(std::string(UpgradeDialog.Path), &BuildUpgradeDialog);
    templates.Register(std::string(OpenManagerDialogUserAction::Dialog.Path), &BuildManagerDialog);
    templates.Register(std::string(StoreDialog.Path), &BuildStoreDialog);
    templates.Register(std::string(BusinessManagerOfflineIncomeDialogBehaviour::Dialog.Path),
                       &BuildOfflineDialog);
    templates.Register(std::string(ButtonPath), &BuildButton);
}

}  // namespace BusinessSystem::UI
