/*
 * Builds the object trees of the offer views in code: dialogs, list rows, the list's layer, the
 * main view button and the offer parts of a store cell. Register ties a path to each builder,
 * except for the cell parts, which are added to a cell that exists already. A builder reads no
 * offer; it creates widgets, adds components and points them at the widgets they fill. Rows get
 * their offer afterwards, from the row factory. Positions are plain numbers from the top left, so
 * moving one part means checking its neighbours.
 */
#include "store/offers/view/OffersViewTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/scene/MainViewButtonColumn.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/LayerRoot.h"
#include "store/offers/view/OfferViews.h"
#include "store/offers/view/OffersListView.h"
#include "store/view/StoreViewTemplates.h"
#include "util/ui/kit/ScreenKit.h"
#include "util/views/ObserverUpdaterAllBehaviour.h"

namespace OffersSystem {

namespace {

using engine::GameObject;
using engine::widgets::Button;
using engine::widgets::Text;
using ScreenKit::Rect;
namespace Parts = GameView::PanelParts;
using Templates = OffersViewTemplates;

constexpr engine::Rgba OfferInk{0x2B, 0x3A, 0x55, 0xFF};
// Offer texts take no raycasts, so a label lying over a control does not catch its presses.
constexpr ScreenKit::TextStyle OfferPlain = ScreenKit::TextStyle{.Colour = OfferInk, .RaycastTarget = false};
constexpr ScreenKit::TextStyle OfferCentred = OfferPlain.Centred();

// Every offer and store component of a view follows the screen's updates through this one.
class OfferViewUpdaterBehaviour final : public ProjectUtils::ObserverUpdaterAllBehaviour,
                                        public ProjectUtils::Injectable<OfferViewUpdaterBehaviour> {
public:
    using Inject = di::Deps<ProjectUtils::IUpdateDispatcher>;
};

Text* AddOfferText(GameObject& parent, const char* name, Rect at, OfferTextBehaviour::Tag tag,
                   const ScreenKit::TextStyle& style) {
    Text* label = ScreenKit::AddLabel(parent, name, at, style);
    // The component goes on the parent and only the label is a child. One parent can thus carry
    // several of these, such as a title and details, each told apart by its tag and label.
    auto* text = parent.AddComponent<OfferTextBehaviour>();
    text->m_Tag = tag;
    text->m_Label = label;
    return label;
}

void AddOfferIcon(GameObject& parent, Rect at) {
    // As with the texts, the component sits on the parent while the image is a child, here named
    // "Icon".
    auto* icon = parent.AddComponent<OfferItemIconBehaviour>();
    icon->m_Image = ScreenKit::AddIcon(parent, "Icon", at);
    icon->m_Image->SetRaycastTarget(false);
}

// The time left, behind a clock.
void AddOfferTimer(GameObject& parent, Rect at, int fontSize) {
    GameObject* timer = parent.CreateChild("Timer");
    ScreenKit::PlaceTopLeft(*timer, at);
    ScreenKit::Icon(*timer, "button_red")->SetRaycastTarget(false);
    Text* label =
        ScreenKit::Label(*timer, OfferCentred.WithColour(Parts::White).WithSize(fontSize).WithWrap(false));
    // The component only raises its value event; the label shows the time because it is bound to
    // that event.
    auto* time = timer->AddComponent<OfferTimerBehaviour>();
    ScreenKit::BindText(time->m_OnValueChanged, *label);
}

// The content's price and buy control, its struck-out price and saving.
void AddOfferPurchase(GameObject& holder, Rect buyAt) {
    // The provider stands on the same object as the purchase parts. Views with two contents use a
    // different provider on each half instead, so they call AddPurchase directly.
    holder.AddComponent<OfferContentProviderBehaviour>();
    StoreView::StoreViewTemplates::AddPurchase(holder, buyAt);
}

// One dialog for every single-content offer; a special one only has its own accent.
void BuildOfferDialog(GameObject& root, const char* sprite) {
    // The parts are stacked by hand within 540: icon 68 to 180, details 192 to 342, timer 350 to
    // 386, buy control 420 to 476, "Miss" 488 to 524. A taller part needs the ones below it moved.
    constexpr float Width = 350.0f;
    constexpr float Height = 540.0f;
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {Width, Height}, sprite);
    Text* title = Parts::AddTitle(root);
    // The tag is not set here, so the title relies on the component's default tag; the details
    // below set theirs.
    auto* titleText = root.AddComponent<OfferTextBehaviour>();
    titleText->m_Label = title;
    // Centred by halving what is left of the width: (350 - 112) / 2 = 119 on each side.
    AddOfferIcon(root, {(Width - 112.0f) / 2.0f, 68.0f, 112.0f, 112.0f});

    // How long the offer lasts, beside the icon: the number over its unit.
    GameObject* duration = root.CreateChild("Duration");
    // The badge spans 258 to 330, which keeps it clear of the icon ending at 231.
    ScreenKit::PlaceTopLeft(*duration, Width - 92.0f, 76.0f, 72.0f, 72.0f);
    ScreenKit::Icon(*duration, "button_secondary")->SetRaycastTarget(false);
    // The formatter is on the root, though both labels it fills are children of the badge.
    auto* length = root.AddComponent<OfferDurationFormatterBehaviour>();
    length->m_ValueLabel =
        ScreenKit::AddLabel(*duration, "Value", {0.0f, 6.0f, 72.0f, 36.0f},
                            OfferCentred.WithColour(Parts::White).WithSize(28).WithWrap(false));
    length->m_TimeUnitLabel = ScreenKit::AddLabel(
        *duration, "Unit", {0.0f, 42.0f, 72.0f, 22.0f},
        OfferCentred.WithColour(Parts::White).WithSize(14).WithWrap(false).ShrinkingTo(9));

    AddOfferText(root, "Details", {20.0f, 192.0f, Width - 40.0f, 150.0f}, OfferTextBehaviour::Tag::Details,
                 OfferCentred.WithSize(18).ShrinkingTo(12));
    AddOfferTimer(root, {(Width - 160.0f) / 2.0f, 350.0f, 160.0f, 36.0f}, 20);
    AddOfferPurchase(root, {(Width - 200.0f) / 2.0f, 420.0f, 200.0f, 56.0f});

    // Giving the offer up closes it at once; one that asks first stays until confirmed.
    auto* deactivate = root.AddComponent<OfferDeactivateBehaviour>();
    // Kept in a variable because the "Miss" handler asks it whether the offer still runs.
    auto* closer = root.AddComponent<OfferCloseDialogBehaviour>();
    Button* miss = ScreenKit::AddButton(
        root, "Miss", {(Width - 140.0f) / 2.0f, Height - 52.0f, 140.0f, 36.0f}, "button_secondary");
    ScreenKit::Translate(*ScreenKit::AddCaption(*miss, Parts::CaptionText.WithSize(16).ShrinkingTo(10)),
                         OfferDeactivateBehaviour::ConfirmKey);
    // The handler holds plain pointers, so it relies on these components living as long as the
    // button, which is a child of the same root.
    miss->OnClick.AddListener([deactivate, presenter, closer] {
        deactivate->Deactivate();
        // The check has to follow Deactivate: asked before it, the offer would still be running
        // and the dialog would stay open.
        if (!closer->HasRunningOffer()) {
            presenter->Close();
        }
    });
    Button* close =
        ScreenKit::AddButton(root, "Close", {Width - 48.0f, 8.0f, 40.0f, 40.0f}, "button_secondary");
    // The sign is set as fixed text, while the "Miss" caption goes through a translation key.
    ScreenKit::AddCaption(*close, Parts::CaptionText.WithSize(22))->SetText("\xE2\x9C\x95");
    // Closing this way does not deactivate the offer, unlike "Miss".
    close->OnClick.AddListener([presenter] { presenter->Close(); });
    root.AddComponent<OfferViewUpdaterBehaviour>();
}

// Two contents side by side, each with its own price.
void BuildDoubleOfferDialog(GameObject& root) {
    constexpr float Width = 370.0f;
    constexpr float Height = 540.0f;
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {Width, Height});
    auto* titleText = root.AddComponent<OfferTextBehaviour>();
    titleText->m_Label = Parts::AddTitle(root);
    AddOfferText(root, "Details", {20.0f, 64.0f, Width - 40.0f, 90.0f}, OfferTextBehaviour::Tag::Details,
                 OfferCentred.WithSize(17).ShrinkingTo(11));
    const char* names[] = {"First", "Second"};
    for (int i = 0; i < 2; ++i) {
        GameObject* half = root.CreateChild(names[i]);
        // Each half is (370 - 20) / 2 = 175 wide, so they start at 10 and 185 and the second ends
        // at 360, leaving 10 at both edges.
        const float x = 10.0f + static_cast<float>(i) * (Width - 20.0f) / 2.0f;
        ScreenKit::PlaceTopLeft(*half, x, 164.0f, (Width - 20.0f) / 2.0f, 260.0f);
        ScreenKit::Icon(*half, "store_cell")->SetRaycastTarget(false);
        // Every half has its own provider, which is what keeps the two prices and buy controls
        // apart.
        auto* provider = half->AddComponent<OfferDoubleContentProviderBehaviour>();
        provider->m_TargetContent = i == 0 ? OfferDoubleContentProviderBehaviour::ContentIndex::First
                                           : OfferDoubleContentProviderBehaviour::ContentIndex::Second;
        // The icon is that of the store item in this half; the offer's own icon would be the same
        // on both sides.
        auto* icon = half->AddComponent<StoreView::StoreItemIconBehaviour>();
        // The offset works out at (185 - 90) / 2 = 47.5, which centres the 80 wide icon in the 175
        // wide half. The formula is tied to the margins above, so changing those shifts the icon
        // off centre.
        icon->m_Image =
            ScreenKit::AddIcon(*half, "Icon", {(Width / 2.0f - 90.0f) / 2.0f, 40.0f, 80.0f, 80.0f});
        icon->m_Image->SetRaycastTarget(false);
        // With 14 free on either side, the control is 175 - 28 = 147 wide.
        StoreView::StoreViewTemplates::AddPurchase(*half,
                                                   {14.0f, 190.0f, (Width - 20.0f) / 2.0f - 28.0f, 52.0f});
    }
    AddOfferTimer(root, {(Width - 160.0f) / 2.0f, 436.0f, 160.0f, 36.0f}, 20);
    root.AddComponent<OfferCloseDialogBehaviour>();
    Button* close = Parts::AddBottomButton(root, "Close", 0.0f, 1.0f, "button_secondary");
    ScreenKit::AddCaption(*close, Parts::CaptionText.WithSize(22))->SetText("\xE2\x9C\x95");
    close->OnClick.AddListener([presenter] { presenter->Close(); });
    root.AddComponent<OfferViewUpdaterBehaviour>();
}

// A row of the offers list: icon, title, details, time left and price.
void BuildRow(GameObject& root, const char* sprite, bool twoContents) {
    using T = OffersViewTemplates;
    // The root needs its size here because OffersListBehaviour reads the row's height to place the
    // next one; with no height the rows would lie nearly on top of each other.
    root.GetRectTransform().SetSizeDelta({T::RowWidth, T::RowHeight});
    GameObject* back = root.CreateChild("Back");
    // The background is inset by 2 on all sides, so neighbouring rows look a little further apart
    // than the list's spacing.
    ScreenKit::PlaceTopLeft(*back, 2.0f, 2.0f, T::RowWidth - 4.0f, T::RowHeight - 4.0f);
    ScreenKit::Icon(*back, sprite)->SetRaycastTarget(false);
    AddOfferIcon(root, {14.0f, 30.0f, 72.0f, 72.0f});
    auto* title = root.AddComponent<OfferTextBehaviour>();
    // The title may run up to 12 from the right edge, above the buy controls, so it is wider than
    // the details.
    title->m_Label = ScreenKit::AddLabel(root, "Title", {98.0f, 8.0f, T::RowWidth - 110.0f, 26.0f},
                                         OfferPlain.WithSize(20).WithWrap(false).ShrinkingTo(12));
    // The details end 152 from the right edge, 10 short of the buy control, and 40 from the
    // bottom, 4 above the timer.
    AddOfferText(root, "Details", {98.0f, 36.0f, T::RowWidth - 250.0f, T::RowHeight - 76.0f},
                 OfferTextBehaviour::Tag::Details, OfferPlain.WithSize(14).ShrinkingTo(9));
    AddOfferTimer(root, {98.0f, T::RowHeight - 36.0f, 128.0f, 26.0f}, 16);
    if (twoContents) {
        const char* names[] = {"First", "Second"};
        for (int i = 0; i < 2; ++i) {
            GameObject* half = root.CreateChild(names[i]);
            // Both halves cover the whole row, so they are holders for a provider rather than
            // visible halves, and the positions inside them are those of the row.
            ScreenKit::Stretch(*half);
            auto* provider = half->AddComponent<OfferDoubleContentProviderBehaviour>();
            provider->m_TargetContent = i == 0 ? OfferDoubleContentProviderBehaviour::ContentIndex::First
                                               : OfferDoubleContentProviderBehaviour::ContentIndex::Second;
            // The controls start at 34 and 90 and are 44 high, which leaves 12 between them.
            StoreView::StoreViewTemplates::AddPurchase(
                *half, {T::RowWidth - 142.0f, 34.0f + static_cast<float>(i) * 56.0f, 128.0f, 44.0f});
        }
    } else {
        // A single control sits lower, from 72 to 120.
        AddOfferPurchase(root, {T::RowWidth - 142.0f, 72.0f, 128.0f, 48.0f});
    }
    root.AddComponent<OfferViewUpdaterBehaviour>();
}

void BuildLayer(GameObject& root) {
    GameView::BuildLayerRoot(root);
    // The label is made with an empty rectangle, as its real place depends on the screen's width
    // and is set by anchors below. The "Back" button is handled the same way.
    ScreenKit::Translate(
        *ScreenKit::AddLabel(root, "Title", {0.0f, 0.0f, 0.0f, 0.0f}, OfferCentred.WithSize(28)),
        "GUI/Offers");
    // The child is found by the name given to the label above and dereferenced at once, so the two
    // names must stay equal.
    ScreenKit::Place(*root.FindChild("Title"), {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -60.0f}, {-16.0f, -12.0f});

    GameObject* listObject = root.CreateChild("List");
    // The list fills what the fixed parts leave: it starts 68 below the top, under a title that
    // ends at 60, and stops 84 above the bottom, over a button that reaches 68.
    ScreenKit::Place(*listObject, {0.0f, 0.0f}, {1.0f, 1.0f}, {8.0f, 84.0f}, {-8.0f, -68.0f});
    GameObject* content = &ScreenKit::VerticalScroll(*listObject)->GetContent()->GetGameObject();
    // With the pivot at the top, the content grows downwards when the list sets its height, and
    // the first row stays in place.
    content->GetRectTransform().SetPivot({0.5f, 1.0f});
    auto* list = root.AddComponent<OffersListBehaviour>();
    // Without this the rows would go under the layer's root, outside the scroll area, and no
    // content height would be set.
    list->m_Container = content;

    // Back to the main view by the button, or by itself once nothing runs.
    root.AddComponent<OfferCloseLocationBehaviour>();
    auto* navigation = root.AddComponent<GameView::GameNavigatorConnectorBehaviour>();
    Button* back = ScreenKit::AddButton(root, "Back", {0.0f, 0.0f, 0.0f, 0.0f}, "button_secondary");
    ScreenKit::Place(back->GetGameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {-100.0f, 16.0f}, {100.0f, 68.0f});
    ScreenKit::Translate(*ScreenKit::AddCaption(*back, Parts::CaptionText.WithSize(22)), "GUI/Back");
    back->OnClick.AddListener([navigation] { navigation->OpenMainLayer(); });
}

void BuildButton(GameObject& root) {
    // In the lower left column, a row above the businesses' and cars' buttons.
    using Column = GameView::MainViewButtonColumn;
    constexpr float Size = Templates::ButtonSize;
    Column::PlaceInGrid(root.GetRectTransform(), 1, 2, Size);
    // The root keeps checking while the button is hidden.
    GameObject* face = root.CreateChild("Button");
    ScreenKit::Stretch(*face);
    auto* visibility = root.AddComponent<OfferVisibilityBehaviour>();
    visibility->m_Target = face;
    // Pad and timer both hang under the face, so hiding it hides the whole button.
    GameObject* pad = face->CreateChild("Pad");
    ScreenKit::Stretch(*pad);
    Button* button = ScreenKit::Button(*pad, "minigame_open");
    constexpr float Inset = 6.0f;
    // The icon is Size - 12 square and ends 10 above the foot, so the 18 high timer strip overlaps
    // its lowest 8. Its sprite is fixed and does not depend on which offer is running.
    ScreenKit::AddIcon(*pad, "Icon", {Inset, 2.0f, Size - 2.0f * Inset, Size - 2.0f * Inset},
                       "Icons/Premium/CoinsOffer")
        ->SetRaycastTarget(false);
    // The time left of the offer that ends first, across the button's foot.
    GameObject* timer = face->CreateChild("Timer");
    ScreenKit::PlaceTopLeft(*timer, 0.0f, Size - 18.0f, Size, 18.0f);
    ScreenKit::Icon(*timer, "button_red")->SetRaycastTarget(false);
    Text* label = ScreenKit::Label(
        *timer, OfferCentred.WithColour(Parts::White).WithSize(12).WithWrap(false).ShrinkingTo(7));
    auto* time = timer->AddComponent<OfferTimerBehaviour>();
    ScreenKit::BindText(time->m_OnValueChanged, *label);
    auto* navigation = root.AddComponent<GameView::GameNavigatorConnectorBehaviour>();
    button->OnClick.AddListener([navigation] { navigation->OpenOffersScene(); });
}

}  // namespace

// Creates only the timer. The icon and title belong to the cell and are kept by plain pointer, so
// they must live as long as the components added here.
void OffersViewTemplates::AddStoreCellParts(GameObject& cell, bool temporaryDiscount,
                                            engine::widgets::Image& icon, Text& title, Rect timerAt) {
    cell.AddComponent<OfferItemIconBehaviour>()->m_Image = &icon;
    if (temporaryDiscount) {
        // A cell gets exactly one of the two title components, so they never write to the same
        // label.
        cell.AddComponent<TemporaryOfferTitleBehaviour>()->m_Text = &title;
    } else {
        // A kit keeps its store title.
        cell.AddComponent<StoreView::StoreItemTextBehaviour>()->m_Label = &title;
    }
    AddOfferTimer(cell, timerAt, 16);
}

// The paths are the link to the installers, which ask for views by these same constants. The small
// lambdas only fix the sprite and the number of contents, so one builder can serve several paths.
void OffersViewTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(OfferDialog.Path),
                       [](GameObject& root) { BuildOfferDialog(root, "panel"); });
    // The special dialog differs from the ordinary one in nothing but the sprite passed to its
    // root.
    templates.Register(std::string(SpecialOfferDialog.Path),
                       [](GameObject& root) { BuildOfferDialog(root, "store_cell"); });
    templates.Register(std::string(DoubleOfferDialog.Path), &BuildDoubleOfferDialog);
    templates.Register(std::string(OfferRowPath),
                       [](GameObject& root) { BuildRow(root, "store_cell", false); });
    templates.Register(std::string(SpecialOfferRowPath),
                       [](GameObject& root) { BuildRow(root, "panel", false); });
    // This builds the same row as OfferRowPath, under a path of its own.
    templates.Register(std::string(NoAdsOfferRowPath),
                       [](GameObject& root) { BuildRow(root, "store_cell", false); });
    templates.Register(std::string(DoubleOfferRowPath),
                       [](GameObject& root) { BuildRow(root, "store_cell", true); });
    // The path must come from PathOf, since the layer factory's binding computes it in the same
    // way.
    templates.Register(GameView::GameLayerFactory::PathOf(GameView::GameLayer::Offers), &BuildLayer);
    templates.Register(std::string(ButtonPath), &BuildButton);
}

}  // namespace OffersSystem
