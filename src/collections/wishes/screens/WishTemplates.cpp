/*
 * Builds two widget trees in code, the wish bubble and the wish dialog, and registers their
 * builders under template paths. Each builder creates children under the root it is given,
 * attaches the wish behaviours and hands them the widgets they work with. In the dialog, one
 * WishDialogBehaviour on the root ties the picture, description, arrow and go parts together, and
 * a single presenter serves both the go part and the close button. Click listeners capture raw
 * pointers to components of the same tree, so those components must live as long as the buttons
 * that call them.
 */
#include "collections/wishes/screens/WishTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/scene/MainViewButtonColumn.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace WishesSystem {

namespace {

using engine::GameObject;
namespace Parts = GameView::PanelParts;

constexpr float WishDialogWidth = 340.0f;

// Attaches T and sees to it that the object also carries a ScreenUpdaterBehaviour. The updater is
// added only when none is found, so two parts on one object share it.
template <class T>
T* RefreshedWishPart(GameObject& object) {
    auto* component = object.AddComponent<T>();
    if (object.GetComponent<GameView::ScreenUpdaterBehaviour>() == nullptr) {
        object.AddComponent<GameView::ScreenUpdaterBehaviour>();
    }
    return component;
}

void BuildBubble(GameObject& root) {
    // Beside the car list's button, over the character's side: it tells what the character wants.
    using Column = GameView::MainViewButtonColumn;
    engine::RectTransform& rt = root.GetRectTransform();
    // Anchors and pivot all sit in the bottom-left corner, so the position is a plain offset from
    // there: two bubble-and-gap steps across and one up. With a bubble of 56 that is Margin + 112
    // + 2 * Gap across.
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 0.0f});
    rt.SetPivot({0.0f, 0.0f});
    rt.SetAnchoredPosition({Column::Margin + 2.0f * (WishTemplates::BubbleSize + Column::Gap),
                            Column::AboveMiniGames + WishTemplates::BubbleSize + Column::Gap});
    rt.SetSizeDelta({WishTemplates::BubbleSize, WishTemplates::BubbleSize});
    GameObject* bubble = root.CreateChild("Bubble");
    ScreenKit::Stretch(*bubble);
    auto* view = RefreshedWishPart<WishBubbleBehaviour>(*bubble);
    // Must be set before the listener and the tutorial marker below, which both read it.
    view->Button = ScreenKit::Button(*bubble, "rounded_white");
    view->Picture = ScreenKit::AddIcon(
        *bubble, "Icon", {4.0f, 4.0f, WishTemplates::BubbleSize - 8.0f, WishTemplates::BubbleSize - 8.0f},
        "wish_bubble");
    // The picture covers most of the button, so it must not catch the taps meant for it.
    view->Picture->SetRaycastTarget(false);
    view->Button->OnClick.AddListener([view] { view->Open(); });
    // The lesson on the first wish points at the bubble while it shows.
    Tutorial::TutorialMarkerBehaviour::AddTo(*bubble, std::string(WishTemplates::TutorialMarker),
                                             view->Button, Tutorial::PointerLocation::Right);

    GameObject* count = root.CreateChild("Count");
    // Starts 26 points in and is 36 wide, so it ends at 62 and juts 6 points past the bubble's
    // right edge.
    ScreenKit::PlaceTopLeft(*count, WishTemplates::BubbleSize - 30.0f, -8.0f, 36.0f, 22.0f);
    auto* counter = RefreshedWishPart<WishCountTextBehaviour>(*count);
    counter->Label = ScreenKit::Label(*count, Parts::PanelText.WithSize(16).WithWrap(false));
}

void BuildDialog(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {WishDialogWidth, 520.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/WishDialogTitle");
    auto* dialog = RefreshedWishPart<WishDialogBehaviour>(root);
    dialog->Presenter = presenter;

    // The wishes' layout table is drawn for a dialog of about a thousand points: the pictures stand
    // in a frame of that scale, shrunk to the panel.
    constexpr float PicturesScale = 0.4f;
    GameObject* pictures = root.CreateChild("Pictures");
    // Sizes in this frame are given before the shrinking: the width is 308 / 0.4 = 770 and shows
    // as 308, the panel less 16 on each side, while the height of 640 shows as 256.
    ScreenKit::PlaceAt(*pictures, {0.5f, 1.0f}, {0.0f, -90.0f},
                       {(WishDialogWidth - 32.0f) / PicturesScale, 640.0f});
    pictures->GetRectTransform().SetLocalScale({PicturesScale, PicturesScale});
    auto* icon = pictures->AddComponent<WishIconBehaviour>();
    GameObject* wish = pictures->CreateChild("Wish");
    ScreenKit::PlaceAt(*wish, {0.5f, 0.5f}, {120.0f, -60.0f}, {400.0f, 400.0f});
    icon->WishPicture = ScreenKit::Icon(*wish);
    icon->WishPicture->SetRaycastTarget(false);
    GameObject* character = pictures->CreateChild("Character");
    ScreenKit::PlaceAt(*character, {0.5f, 0.5f}, {-80.0f, 20.0f}, {200.0f, 200.0f});
    icon->CharacterPicture = ScreenKit::Icon(*character);
    icon->CharacterPicture->SetRaycastTarget(false);
    dialog->Icon = icon;

    auto* description = root.AddComponent<WishDescriptionBehaviour>();
    description->Description =
        ScreenKit::AddLabel(root, "Description", {20.0f, 340.0f, WishDialogWidth - 40.0f, 64.0f},
                            Parts::PanelText.WithSize(17).ShrinkingTo(12));
    // Starts at 404, exactly where the description's 340 + 64 ends, so a change to one box has to
    // move the other.
    description->Asap = ScreenKit::AddLabel(root, "Asap", {20.0f, 404.0f, WishDialogWidth - 40.0f, 30.0f},
                                            Parts::PanelText.WithSize(18).WithWrap(false).ShrinkingTo(12));
    dialog->Description = description;

    GameObject* arrows = root.CreateChild("Arrows");
    // Stretched over the whole root, so the arrows' rectangles are in panel coordinates. The right
    // one starts at 340 - 48 = 292 and ends 8 points from the edge, mirroring the left.
    ScreenKit::Stretch(*arrows);
    auto* paging = RefreshedWishPart<WishArrowsBehaviour>(*arrows);
    paging->LeftButton =
        ScreenKit::AddButton(*arrows, "Left", {8.0f, 200.0f, 40.0f, 56.0f}, "button_secondary");
    ScreenKit::AddCaption(*paging->LeftButton, Parts::CaptionText.WithSize(26))->SetText("<");
    paging->RightButton = ScreenKit::AddButton(
        *arrows, "Right", {WishDialogWidth - 48.0f, 200.0f, 40.0f, 56.0f}, "button_secondary");
    ScreenKit::AddCaption(*paging->RightButton, Parts::CaptionText.WithSize(26))->SetText(">");
    dialog->Arrows = paging;

    auto* go = root.AddComponent<WishGoButtonBehaviour>();
    // The go part gets the same presenter that the close button uses.
    go->Presenter = presenter;
    dialog->GoButton = go;
    auto* goButton = Parts::AddBottomButton(root, "Go", 0.5f, 1.0f, "button_green");
    ScreenKit::Translate(*Parts::AddCaption(goButton->GetGameObject(), 22), "GUI/WishGo");
    goButton->OnClick.AddListener([go] { go->Go(); });
    auto* close = Parts::AddBottomButton(root, "Close", 0.0f, 0.5f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(close->GetGameObject(), 22), "GUI/Ok");
    close->OnClick.AddListener([presenter] { presenter->Close(); });
}

}  // namespace

void WishTemplates::Register(engine::Templates& templates) {
    // Only the builders' addresses are stored here; nothing is built until a template is asked
    // for.
    templates.Register(std::string(BubblePath), &BuildBubble);
    templates.Register(std::string(Dialog.Path), &BuildDialog);
}

}  // namespace WishesSystem
