/*
 * Builds the widget trees of the bank's layer, list row, main view button and two dialogs, and
 * registers each builder under its template path. A builder receives a root object, adds children
 * and components to it, and stores pointers to the parts in the behaviours that drive them later.
 * The layer names the row template by path, and a row builds its two cells directly. Texts and
 * sprites that depend on the deposit are left unset here. Child names matter as well, since
 * objects are looked up by paths such as "Top/Title" or "Stars/Slider".
 */
#include "economy/bank/view/BankTemplates.h"

#include <string>

#include "economy/bank/view/BankScreens.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/guards/views/GuardedButton.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/scene/MainViewButtonColumn.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"
#include "shell/scene/layers/LayerRoot.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "shell/views/SharedViewParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace BankView {

namespace {

using engine::GameObject;
using engine::widgets::Image;
using engine::widgets::Text;
using ScreenKit::Place;
using ScreenKit::Stretch;
using Templates = BankTemplates;

// Design width that the row is cut from: 390 less a 16 gap on both sides gives a row of 358.
constexpr float Width = 390.0f;
constexpr float Gap = 16.0f;
constexpr engine::Rgba White{0xFF, 0xFF, 0xFF, 0xFF};
// Labels in this style let taps through to the button or cell beneath them and stay on one line; a
// label that needs several lines turns wrapping back on after it is made.
constexpr ScreenKit::TextStyle Plain =
    ScreenKit::TextStyle{.Colour = Templates::Ink, .RaycastTarget = false}.Centred().WithWrap(false);
constexpr ScreenKit::TextStyle OnButton = Plain.WithColour(White);

// Creates the image with its normal sprite and records both sprite names beside it in the given
// panel, so that the background can swap them later. The image is returned so that callers can
// hang labels under it.
Image* AddPanel(GameObject& parent, const char* name, ScreenKit::Rect at,
                BankItemBackground::ImagePanel& panel, const char* normal, const char* active) {
    Image* image = ScreenKit::AddIcon(parent, name, at, normal);
    image->SetRaycastTarget(false);
    panel = {normal, active, image};
    return image;
}

// Makes a button whose look is held by ButtonWithStatesBehaviour. A state lists the resting
// sprite, the pressed sprite and the label colour; the disabled state repeats one sprite, so a
// press changes nothing there.
ProjectUtils::ButtonWithStatesBehaviour* AddStatesButton(GameObject& parent, const char* name,
                                                         ScreenKit::Rect at) {
    auto* button = ScreenKit::AddButton(parent, name, at, "button");
    // The widget's own transition is off so that it does not compete with the sprites of the
    // states below.
    button->SetTransition(engine::widgets::Selectable::Transition::None);
    Text* label = ScreenKit::AddCaption(*button, OnButton.WithSize(18));
    auto* states = button->GetGameObject().AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
    states->m_Button = button;
    states->m_Label = label;
    states->m_NormalState = {"button", "button_pressed", White};
    states->m_DisabledState = {"button_disabled", "button_disabled", White};
    return states;
}

// Fills one cell from top to bottom: title bar 0 to 40, icon 44 to 100, info 104 to 166, button
// 172 to 212. CellHeight has to leave room for the last of these. The view, its background and the
// activation behaviour all sit on the cell or its children, so the raw pointers between them stay
// within one tree.
void BuildCell(GameObject& cell) {
    constexpr float W = Templates::CellWidth;
    auto* view = cell.AddComponent<BankItemBehaviour>();
    BankItemBackground& back = view->m_Background;
    // Reaches 6 units past the cell on all four sides and is created before the panels, which
    // cover its middle and leave the rim to be seen.
    Image* glow = ScreenKit::AddIcon(cell, "Glow", {-6.0f, -6.0f, W + 12.0f, Templates::CellHeight + 12.0f},
                                     "bank_glow");
    glow->SetRaycastTarget(false);
    back.m_Glow = &glow->GetGameObject();
    AddPanel(cell, "Main", {0.0f, 0.0f, W, Templates::CellHeight}, back.m_MainPanel, "panel",
             "bank_panel_active");
    Image* top =
        AddPanel(cell, "Top", {0.0f, 0.0f, W, 40.0f}, back.m_TopPanel, "bank_top", "bank_top_active");
    // The title has two colours to choose from, Ink and Gold. As it cannot wrap, a long one
    // shrinks from size 16 down to 10 to fit the bar.
    view->m_Title = {Templates::Ink, Templates::Gold,
                     ScreenKit::AddLabel(top->GetGameObject(), "Title", {4.0f, 4.0f, W - 8.0f, 32.0f},
                                         Plain.WithSize(16).ShrinkingTo(10))};
    // No sprite is given, because the picture belongs to the deposit the cell will show.
    view->m_Icon = ScreenKit::AddIcon(cell, "Icon", {(W - 56.0f) / 2.0f, 44.0f, 56.0f, 56.0f});
    view->m_Icon->SetRaycastTarget(false);
    Image* info = AddPanel(cell, "Info", {8.0f, 104.0f, W - 16.0f, 62.0f}, back.m_InfoPanel, "bank_info",
                           "bank_info_active");
    // The label keeps 2 units clear on each side of its panel: W - 16 less 4 is W - 20, and 62
    // less 4 is 58.
    view->m_InfoLabel = ScreenKit::AddLabel(info->GetGameObject(), "Label", {2.0f, 2.0f, W - 20.0f, 58.0f},
                                            Plain.WithSize(17));
    view->m_InfoLabel->SetWordWrap(true);

    auto* activation = cell.AddComponent<BankActivationBehaviour>();
    activation->m_AnimationSource = &cell.GetRectTransform();
    view->m_OpenButton = AddStatesButton(cell, "Open", {10.0f, 172.0f, W - 20.0f, 40.0f});
    // The click goes to the activation behaviour on the same cell, while the view keeps the button
    // to change its text and state.
    view->m_OpenButton->AddListener([activation] { activation->Open(); });
    // Named after the row once the cell has its item.
    view->TutorialMarker = Tutorial::TutorialMarkerBehaviour::AddTo(cell, {}, view->m_OpenButton->m_Button,
                                                                    Tutorial::PointerLocation::Bottom);

    // Takes exactly the same rectangle as the Open button, so the two must not be shown together.
    // A running deposit writes its countdown on Open; a finished one shows Collect.
    auto* collect = ScreenKit::AddButton(cell, "Collect", {10.0f, 172.0f, W - 20.0f, 40.0f}, "button_video");
    view->CloseButtonLabel = ScreenKit::AddCaption(*collect, OnButton.WithSize(18));
    view->m_CloseButton = &collect->GetGameObject();
    auto* video = collect->GetGameObject().AddComponent<DepositVideoBehaviour>();
    // The location tells this video apart from the one in the deposit dialog, which uses the same
    // behaviour with BankDepositStart. It is set before Launch receives the button.
    video->Location = Ads::RewardedVideoLocation::BankDepositCollect;
    video->Launch(*collect);
    activation->m_VideoLaunchBehaviour = video;

    // Hangs over the cell's upper right corner, 8 units past the right edge (W - 14 + 22) and 10
    // above the top.
    Image* marker = ScreenKit::AddIcon(cell, "Marker", {W - 14.0f, -10.0f, 22.0f, 22.0f}, "marker");
    marker->SetRaycastTarget(false);
    back.m_Marker = &marker->GetGameObject();
    cell.AddComponent<GameView::ScreenUpdaterBehaviour>();
}

// Lays two cells side by side with 16 between them. They fit the 358-wide row as long as CellWidth
// is at most (358 - 16) / 2 = 171.
void BuildRow(GameObject& root) {
    engine::RectTransform& rt = root.GetRectTransform();
    rt.SetSizeDelta({Width - 2.0f * Gap, Templates::RowHeight});
    for (int i = 0; i < 2; ++i) {
        GameObject* cell = root.CreateChild("Cell" + std::to_string(i));
        // The two Gaps cancel out, since the list is already inset by that much: the first cell
        // starts at 0 and the second at CellWidth + 16.
        const float left = Gap + float(i) * (Templates::CellWidth + 16.0f) - Gap;
        // Anchored to the row's top left corner with Y pointing up, so the cell runs from
        // -CellHeight to 0 and any spare row height stays below it.
        Place(*cell, {0.0f, 1.0f}, {0.0f, 1.0f}, {left, -Templates::CellHeight},
              {left + Templates::CellWidth, 0.0f});
        BuildCell(*cell);
    }
}

void BuildLayer(GameObject& root) {
    GameView::BuildLayerRoot(root);

    GameObject* list = root.CreateChild("List");
    // The list stretches with the layer and keeps 16 free at the sides, 96 at the bottom and 24 at
    // the top.
    Place(*list, {0.0f, 0.0f}, {1.0f, 1.0f}, {Gap, 96.0f}, {-Gap, -24.0f});
    auto* scroll = ScreenKit::VerticalScroll(*list);
    auto* lazy = list->AddComponent<BankList>();
    lazy->SetScroll(scroll);
    lazy->SetOffsets({12.0f, 12.0f, 12.0f});
    auto* panel = root.AddComponent<BankPanelBehaviour>();
    panel->m_List = lazy;
    // The path must be the one BuildRow is registered under, and the height the one BuildRow gives
    // its root; both come from the same constants, so change them there.
    panel->RowTemplate = std::string(Templates::RowPath);
    panel->RowHeight = Templates::RowHeight;
}

void BuildButton(GameObject& root) {
    // In the main view's upper left corner, above the character's details: the lower left column
    // and the boosters' panel fill the rest of that side.
    using Column = GameView::MainViewButtonColumn;
    engine::RectTransform& rt = root.GetRectTransform();
    rt.SetAnchorMin({0.0f, 1.0f});
    rt.SetAnchorMax({0.0f, 1.0f});
    // With anchor and pivot both in the top left corner, a larger ButtonSize grows to the right
    // and down and the margins stay as they are.
    rt.SetPivot({0.0f, 1.0f});
    rt.SetAnchoredPosition({Column::Margin, -Column::Margin});
    rt.SetSizeDelta({Templates::ButtonSize, Templates::ButtonSize});
    auto* button = ScreenKit::Button(root, "minigame_open");
    constexpr float Inset = 6.0f;
    // Icon and lock ignore raycasts, so a tap on either still reaches the button on the root.
    ScreenKit::AddIcon(
        root, "Icon",
        {Inset, Inset, Templates::ButtonSize - 2.0f * Inset, Templates::ButtonSize - 2.0f * Inset}, "bank")
        ->SetRaycastTarget(false);
    auto* lock =
        ScreenKit::AddIcon(root, "Lock", {Templates::ButtonSize - 22.0f, 2.0f, 20.0f, 20.0f}, "item_locked");
    lock->SetRaycastTarget(false);
    // Lit while a deposit has ended and waits to be collected.
    GameView::SharedViewParts::AddMarkerBadge(root, "Bank");
    auto* navigation = root.AddComponent<GameView::GameNavigatorConnectorBehaviour>();
    // The bank opens with the tutorial's lesson on it, or with a partner.
    GameView::GuardButton(*button, std::string(Templates::GuardTag), lock->GetGameObject(),
                          GameView::PopUpHintLocation::Bottom, [navigation] { navigation->OpenBankScene(); });
    Tutorial::TutorialMarkerBehaviour::AddTo(root, std::string(Templates::ButtonMarker), button,
                                             Tutorial::PointerLocation::Right);
}

// Builds one currency line of the deposit dialog: icon, slider, chosen value and maximum. The line
// is 56 high and starts top units below the panel's upper edge. At a width of 350 the inner width
// is 318: the track runs from 44 to 212 and the labels from 218 to 318.
BankSliderBehaviour* AddSlider(GameObject& panel, const char* name, float top, float width,
                               CurrencyType currency, const char* iconSprite) {
    GameObject* holder = panel.CreateChild(name);
    Place(*holder, {0.0f, 1.0f}, {0.0f, 1.0f}, {16.0f, -top - 56.0f}, {width - 16.0f, -top});
    const float inner = width - 32.0f;
    ScreenKit::AddIcon(*holder, "Icon", {0.0f, 8.0f, 36.0f, 36.0f}, iconSprite)->SetRaycastTarget(false);
    // The raycast target stays as AddIcon leaves it, unlike on the icon, fill and handle, so that
    // touches land on the object that carries the Slider.
    Image* track =
        ScreenKit::AddIcon(*holder, "Slider", {44.0f, 16.0f, inner - 150.0f, 20.0f}, "bar_background");
    GameObject& bar = track->GetGameObject();
    GameObject* fill = bar.CreateChild("Fill");
    Stretch(*fill);
    ScreenKit::Icon(*fill, "bar_fill")->SetRaycastTarget(false);
    GameObject* handle = bar.CreateChild("Handle");
    // 24 wide and stretched to the track's height plus 6 above and below, which makes 32 over a
    // 20-high track.
    Place(*handle, {0.0f, 0.0f}, {0.0f, 1.0f}, {-12.0f, -6.0f}, {12.0f, 6.0f});
    ScreenKit::Icon(*handle, "slider_handle")->SetRaycastTarget(false);
    auto* slider = bar.AddComponent<engine::widgets::Slider>();
    slider->SetTransition(engine::widgets::Selectable::Transition::None);
    slider->SetFillRect(&fill->GetRectTransform());
    slider->SetHandleRect(&handle->GetRectTransform());
    // Stars and tickets go by whole steps of the row.
    slider->SetWholeNumbers(currency != CurrencyType::Coins);
    auto* behaviour = holder->AddComponent<BankSliderBehaviour>();
    behaviour->CurrencyKind = currency;
    behaviour->m_Slider = slider;
    behaviour->m_ValueLabel =
        ScreenKit::AddLabel(*holder, "Value", {inner - 100.0f, 4.0f, 100.0f, 26.0f}, Plain.WithSize(20));
    behaviour->m_MaxValueLabel =
        ScreenKit::AddLabel(*holder, "Max", {inner - 100.0f, 30.0f, 100.0f, 22.0f}, Plain.WithSize(14));
    // Puts the maximum after a slash, so 25 reads "/ 25" under the chosen value.
    behaviour->m_MaxValueFormat = "/ {0}";
    return behaviour;
}

// Lays the panel out downwards: icon 64 to 136, details 142 to 194, three slider lines from 204 to
// 384, message 390 to 430, then the bottom buttons. The slider lines start 62 apart and are 56
// high, so moving one means moving what lies below it.
void BuildDepositDialog(GameObject& root) {
    namespace Parts = GameView::PanelParts;
    constexpr float PanelWidth = 350.0f;
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {PanelWidth, 560.0f});
    auto* dialog = root.AddComponent<BankDialogBehaviour>();
    dialog->m_DialogPresenter = presenter;
    dialog->m_TitleLabel = Parts::AddTitle(root);
    dialog->m_Icon = ScreenKit::AddIcon(root, "Icon", {(PanelWidth - 72.0f) / 2.0f, 64.0f, 72.0f, 72.0f});
    dialog->m_Icon->SetRaycastTarget(false);
    dialog->m_DetailsLabel = ScreenKit::AddLabel(root, "Details", {20.0f, 142.0f, PanelWidth - 40.0f, 52.0f},
                                                 Parts::PanelText.WithSize(17));
    dialog->m_DetailsLabel->SetWordWrap(true);
    dialog->m_CoinsSlider = AddSlider(root, "Coins", 204.0f, PanelWidth, CurrencyType::Coins, "coin");
    dialog->m_StarsSlider = AddSlider(root, "Stars", 266.0f, PanelWidth, CurrencyType::Stars, "star");
    dialog->m_TicketsSlider = AddSlider(root, "Tickets", 328.0f, PanelWidth, CurrencyType::Tickets, "ticket");

    auto* message = root.AddComponent<BankTutorialMessageDialogBehaviour>();
    message->m_MessageLabel = ScreenKit::AddLabel(root, "Message", {20.0f, 390.0f, PanelWidth - 40.0f, 40.0f},
                                                  Parts::PanelText.WithSize(15));
    // Two values and an arrow hold no words to translate, so the format is written out here,
    // whereas the tutorial dialog puts a text key in the same field.
    message->m_MessageFormat = "{0} → {1}";
    auto* tutorial = root.AddComponent<BankTutorialDialogBehaviour>();
    // The tutorial behaviour shares the dialog's own sliders, so both see the same values; this
    // has to come after the sliders are made.
    tutorial->m_CoinsSlider = dialog->m_CoinsSlider;
    tutorial->m_StarsSlider = dialog->m_StarsSlider;
    tutorial->m_TicketsSlider = dialog->m_TicketsSlider;
    tutorial->m_DialogBehaviour = dialog;

    // Nothing chosen: a plain, disabled deposit button; something chosen: the video that opens it.
    auto* idle = Parts::AddBottomButton(root, "Idle", 0.0f, 0.6f, "button_disabled");
    idle->SetInteractable(false);
    ScreenKit::Translate(*Parts::AddCaption(idle->GetGameObject(), 22), "GUI/Deposit");
    dialog->m_IdleStatePanel = &idle->GetGameObject();
    auto* video = Parts::AddBottomButton(root, "Video", 0.0f, 0.6f, "button_video");
    ScreenKit::Translate(*Parts::AddCaption(video->GetGameObject(), 22), "GUI/Deposit");
    auto* launch = video->GetGameObject().AddComponent<DepositVideoBehaviour>();
    launch->Location = Ads::RewardedVideoLocation::BankDepositStart;
    launch->Launch(*video);
    dialog->m_VideoPanelBehaviour = launch;
    Tutorial::TutorialMarkerBehaviour::AddTo(video->GetGameObject(), std::string(Templates::DepositMarker),
                                             video, Tutorial::PointerLocation::Bottom);
    auto* close = Parts::AddBottomButton(root, "Close", 0.6f, 1.0f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(close->GetGameObject(), 22), "GUI/Ok");
    // Closes the dialog and does nothing else; a deposit starts from the video button.
    close->OnClick.AddListener([presenter] { presenter->Close(); });
}

// The tutorial's message on the bank: what the lesson deposits and what it earns in a day.
void BuildTutorialDialog(GameObject& root) {
    namespace Parts = GameView::PanelParts;
    // Narrower than the deposit dialog, so the icon is centred from its own width: (330 - 72) / 2
    // = 129.
    constexpr float PanelWidth = 330.0f;
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {PanelWidth, 330.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/BankTutorialTitle");
    ScreenKit::AddIcon(root, "Icon", {(PanelWidth - 72.0f) / 2.0f, 64.0f, 72.0f, 72.0f}, "bank")
        ->SetRaycastTarget(false);
    auto* message = root.AddComponent<BankTutorialMessageDialogBehaviour>();
    message->m_MessageLabel = ScreenKit::AddLabel(root, "Message", {20.0f, 146.0f, PanelWidth - 40.0f, 90.0f},
                                                  Parts::PanelText.WithSize(18));
    // The translated sentence may need several lines, for which the label is 90 high, from 146 to
    // 236.
    message->m_MessageLabel->SetWordWrap(true);
    message->m_MessageFormat = std::string(Templates::TutorialMessageKey);
    // The one button takes the whole width, and the tutorial's pointer is tied to it through
    // AcceptMarker.
    auto* accept = Parts::AddBottomButton(root, "Accept", 0.0f, 1.0f, "button");
    ScreenKit::Translate(*Parts::AddCaption(accept->GetGameObject(), 22), "GUI/Ok");
    accept->OnClick.AddListener([presenter] { presenter->Close(); });
    Tutorial::TutorialMarkerBehaviour::AddTo(accept->GetGameObject(), std::string(Templates::AcceptMarker),
                                             accept, Tutorial::PointerLocation::Bottom);
}

}  // namespace

// Hands over function pointers and builds nothing yet. The paths are the link to the code that
// asks for a template: the list finds its rows through RowPath, and the layer's path comes from
// the layer factory so that both sides agree on it.
void BankTemplates::Register(engine::Templates& templates) {
    templates.Register(GameView::GameLayerFactory::PathOf(GameView::GameLayer::Bank), &BuildLayer);
    templates.Register(std::string(RowPath), &BuildRow);
    templates.Register(std::string(ButtonPath), &BuildButton);
    templates.Register(std::string(DepositDialog.Path), &BuildDepositDialog);
    templates.Register(std::string(TutorialDialog.Path), &BuildTutorialDialog);
}

}  // namespace BankView
