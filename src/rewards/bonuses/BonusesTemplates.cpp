/*
 * Builds the object trees behind the free bonuses' template paths: two screen buttons, the flip
 * that holds them and three dialogs. Register hands each builder to the engine under its path, and
 * a builder works on the root it is given when that template is instantiated. It adds the
 * behaviour, makes the children and writes their pointers into the behaviour's public fields, so
 * layout stays here and logic stays in the behaviours. Click handlers hold raw component pointers,
 * so they are registered with the lifetime of the root that carries those components.
 */
#include "rewards/bonuses/BonusesTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Mask.h"
#include "rewards/bonuses/buttons/DailyBonusBehaviour.h"
#include "rewards/bonuses/buttons/TimedBonusBehaviour.h"
#include "rewards/bonuses/buttons/TimedBonusButtonChangeAnimationBehaviour.h"
#include "rewards/bonuses/buttons/TimedBonusButtonChangeCompanions.h"
#include "rewards/bonuses/timed/TimedBonusDialogBehaviour.h"
#include "rewards/bonuses/timed/TimedBonusWaitingDialogBehaviour.h"
#include "rewards/bonuses/view/DailyBonusDialogBehaviour.h"
#include "rewards/bonuses/view/DailyBonusTextStyles.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace TimedBonusSystem {

namespace {

using engine::GameObject;
using Templates = BonusesTemplates;

// Starts at 13 and may shrink to 9, as the label gets just 60 units of width: the button's 104
// less 44 for the icon and margins.
constexpr ScreenKit::TextStyle ButtonText = GameView::PanelParts::CaptionText.WithSize(13).ShrinkingTo(9);

// TBehaviour must offer the fields set below and Activate(), as BonusButtonBehaviour does, or the
// template does not compile. The behaviour sits on the root, outside Holder, so UpdateView can
// hide the whole picture without switching off the object it runs on.
template <class TBehaviour>
void BuildButton(GameObject& root, const char* picture) {
    root.GetRectTransform().SetSizeDelta({Templates::ButtonWidth, Templates::ButtonHeight});
    auto* view = root.AddComponent<TBehaviour>();
    GameObject* holder = root.CreateChild("Holder");
    ScreenKit::Stretch(*holder);
    GameObject* glow = holder->CreateChild("Glow");
    // Anchored to all four edges with offsets of 6, so the glow is 116 by 72 round a face of 104
    // by 60.
    ScreenKit::Place(*glow, {0.0f, 0.0f}, {1.0f, 1.0f}, {-6.0f, -6.0f}, {6.0f, 6.0f});
    // Takes no pointer hits, or a press on the rim outside the face would land on the glow.
    ScreenKit::Icon(*glow, "bonus_glow")->SetRaycastTarget(false);
    GameObject* face = holder->CreateChild("Face");
    ScreenKit::Stretch(*face);
    auto* button = ScreenKit::Button(*face, "button");
    view->Holder = holder;
    view->Glow = glow;
    view->Face = face->GetComponent<engine::widgets::Image>();
    // SetLook swaps the face between these two names. The first is also the picture the button is
    // built with above, so a collectable bonus keeps its look through the first update.
    view->NormalSprite = "button";
    view->DisabledSprite = "button_disabled";
    // The top is (60 - 32) / 2 = 14, which centres the icon in the height; it ends at 38, two
    // units before the label.
    ScreenKit::AddIcon(*face, "Icon", {6.0f, (Templates::ButtonHeight - 32.0f) / 2.0f, 32.0f, 32.0f}, picture)
        ->SetRaycastTarget(false);
    view->Label = ScreenKit::AddLabel(
        *face, "Label", {40.0f, 2.0f, Templates::ButtonWidth - 44.0f, Templates::ButtonHeight - 4.0f},
        ButtonText);
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
    button->OnClick.AddListener(root.GetLifetime(), [view] { view->Activate(); });
}

// The two buttons' flip: "Button" hops, its masked "Window" holds the "StateTop" slot in view and
// the "StateBottom" slot below it, at "BottomTarget"; the client puts a button in each slot.
void BuildFlip(GameObject& root) {
    // The root has the size of one button, and the stretched "Button" child takes its size from
    // here.
    root.GetRectTransform().SetSizeDelta({Templates::ButtonWidth, Templates::ButtonHeight});
    auto* flip = root.AddComponent<TimedBonusButtonChangeAnimationBehaviour>();
    GameObject* button = root.CreateChild("Button");
    ScreenKit::Stretch(*button);
    // Room for the faces' glow round them.
    GameObject* window = button->CreateChild("Window");
    // The mask cuts at the window's edge, so the window reaches 8 units past the button on each
    // side: 6 for the glow and 2 to spare.
    ScreenKit::Place(*window, {0.0f, 0.0f}, {1.0f, 1.0f}, {-8.0f, -8.0f}, {8.0f, 8.0f});
    window->AddComponent<engine::widgets::Mask>()->SetShowMaskGraphic(false);
    GameObject* top = window->CreateChild("StateTop");
    // The slots get a fixed size instead of being stretched, since the window is 120 by 76 and a
    // stretched slot would outgrow the button.
    top->GetRectTransform().SetSizeDelta({Templates::ButtonWidth, Templates::ButtonHeight});
    GameObject* bottom = window->CreateChild("StateBottom");
    bottom->GetRectTransform().SetSizeDelta({Templates::ButtonWidth, Templates::ButtonHeight});
    GameObject* target = root.CreateChild("BottomTarget");
    // An empty marker for the waiting face's resting place. The distance comes from the
    // animation's own constant, so the layout and the movement cannot drift apart.
    target->GetRectTransform().SetAnchoredPosition(
        {0.0f, -TimedBonusButtonChangeAnimationBehaviour::RiseHeight});
    // BonusButtonsClient puts no buttons in when StateTop or StateBottom is null, so these links
    // must be set before the builder returns.
    flip->Button = &button->GetRectTransform();
    flip->StateTop = &top->GetRectTransform();
    flip->StateBottom = &bottom->GetRectTransform();
    flip->BottomTarget = &target->GetRectTransform();
    root.AddComponent<TimedBonusButtonChangePauseBehaviour>()->Animation = flip;
}

// The height has to hold four rows of cells, as fourteen cells in four columns need. The last row
// starts at 64 + 3 * 102 = 370 and ends at 466, and the timer begins at 580 - 102 = 478, so taller
// cells or a fifth row would run into it.
constexpr engine::Vector2 PanelSize{360.0f, 580.0f};
constexpr int Columns = 4;
constexpr float CellWidth = 78.0f;
constexpr float CellHeight = 96.0f;
constexpr float Gap = 6.0f;
constexpr float GridTop = 64.0f;

constexpr ScreenKit::TextStyle CellText = GameView::PanelParts::PanelText.WithSize(11);

void BuildDailyDialog(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = GameView::PanelParts::BuildRoot(root, PanelSize);
    ScreenKit::Translate(*GameView::PanelParts::AddTitle(root), Templates::TitleKey);
    auto* dialog = root.AddComponent<DailyBonusView::DailyBonusDialogBehaviour>();
    dialog->StatusColours = {{0xE9, 0xE4, 0xDA, 0xFF},
                             {0x8B, 0xE0, 0x7A, 0xFF},
                             {0xC8, 0xF2, 0xC2, 0xFF},
                             {0xBF, 0xBF, 0xBF, 0xFF}};
    // Centres the grid: (360 - 4 * 78 - 3 * 6) / 2 = 15 units are left on either side.
    const float left = (PanelSize.X - Columns * CellWidth - (Columns - 1) * Gap) / 2.0f;
    for (int i = 0; i < Templates::CellsCount; ++i) {
        // The remainder gives the column and the whole quotient the row. For i = 5 both are 1, so
        // the cell stands at x = 15 + 84 = 99 and y = 64 + 102 = 166.
        const float x = left + static_cast<float>(i % Columns) * (CellWidth + Gap);
        const float y = GridTop + static_cast<float>(i / Columns) * (CellHeight + Gap);
        GameObject* cell = root.CreateChild("Day" + std::to_string(i + 1));
        ScreenKit::PlaceTopLeft(*cell, x, y, CellWidth, CellHeight);
        DailyBonusView::DailyBonusDialogBehaviour::Cell parts;
        parts.Root = cell;
        parts.Background = ScreenKit::Icon(*cell, "daily_cell");
        parts.Background->SetRaycastTarget(false);
        parts.Day =
            ScreenKit::AddLabel(*cell, "Day", {2.0f, 2.0f, CellWidth - 4.0f, 24.0f}, CellText.WithSize(10));
        parts.Day->SetStyleSheet(DailyBonusView::DailyBonusTextStyles());
        parts.Icon = ScreenKit::AddIcon(*cell, "Icon", {(CellWidth - 32.0f) / 2.0f, 26.0f, 32.0f, 32.0f});
        parts.Icon->SetRaycastTarget(false);
        parts.Reward = ScreenKit::AddLabel(*cell, "Reward", {2.0f, 62.0f, CellWidth - 4.0f, 32.0f}, CellText);
        // Spans 56 to 76 across the cell, just clear of the day's icon, which spans 23 to 55.
        engine::widgets::Button* info =
            ScreenKit::AddButton(*cell, "Info", {CellWidth - 22.0f, 24.0f, 20.0f, 20.0f}, "button_secondary");
        ScreenKit::AddCaption(*info, CellText.WithSize(12))->SetText("i");
        parts.Info = &info->GetGameObject();
        // Captured by value, so each listener keeps its own cell's index after the loop moves on.
        // Indexes start at 0 while names start at 1: "Day3" answers with index 2.
        const auto index = static_cast<std::size_t>(i);
        info->OnClick.AddListener(root.GetLifetime(), [dialog, index] { dialog->ShowInfo(index); });
        // Pushed once its parts are filled and in loop order, so that Cells[index] is the cell
        // whose listener passes that index.
        dialog->Cells.push_back(parts);
    }
    dialog->TimerLabel =
        ScreenKit::AddLabel(root, "Timer", {20.0f, PanelSize.Y - 102.0f, PanelSize.X - 40.0f, 24.0f},
                            GameView::PanelParts::PanelText.WithSize(16));
    // The label's own object serves as the idle state, so switching that state switches the
    // countdown with it.
    dialog->IdleStateObject = &dialog->TimerLabel->GetGameObject();
    engine::widgets::Button* collect =
        GameView::PanelParts::AddBottomButton(root, "Collect", 0.0f, 0.6f, "button");
    ScreenKit::Translate(*GameView::PanelParts::AddCaption(collect->GetGameObject(), 22), "GUI/Collect");
    dialog->ActiveStateObject = &collect->GetGameObject();
    collect->OnClick.AddListener(root.GetLifetime(), [dialog] { dialog->Activate(); });
    engine::widgets::Button* close =
        GameView::PanelParts::AddBottomButton(root, "Close", 0.6f, 1.0f, "button_secondary");
    GameView::PanelParts::AddCaption(close->GetGameObject(), 22)->SetText("✕");
    close->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
}

constexpr engine::Vector2 ExtraPanelSize{320.0f, 300.0f};

void BuildExtraWaiting(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = GameView::PanelParts::BuildRoot(root, ExtraPanelSize);
    ScreenKit::Translate(*GameView::PanelParts::AddTitle(root), Templates::ExtraTitleKey);
    auto* dialog = root.AddComponent<TimedBonusWaitingDialogBehaviour>();
    const auto text = GameView::PanelParts::PanelText.WithSize(22);
    ScreenKit::AddIcon(root, "TicketIcon", {100.0f, 70.0f, 40.0f, 40.0f}, "bonus_special")
        ->SetRaycastTarget(false);
    dialog->TicketLabel = ScreenKit::AddLabel(root, "Tickets", {144.0f, 70.0f, 80.0f, 40.0f}, text);
    // The star icon and its count share a parent, so the row can be hidden as one through
    // StarLine. Its left edge of 100 and the label's offset of 44 line it up with the ticket row
    // above, whose label starts at 144.
    GameObject* starLine = root.CreateChild("StarLine");
    ScreenKit::PlaceTopLeft(*starLine, 100.0f, 116.0f, 124.0f, 40.0f);
    ScreenKit::AddIcon(*starLine, "StarIcon", {0.0f, 0.0f, 40.0f, 40.0f}, "DailyBonusIcons/Stars1")
        ->SetRaycastTarget(false);
    dialog->StarLabel = ScreenKit::AddLabel(*starLine, "Stars", {44.0f, 0.0f, 80.0f, 40.0f}, text);
    dialog->StarLine = starLine;
    dialog->TimerLabel = ScreenKit::AddLabel(root, "Timer", {20.0f, 170.0f, ExtraPanelSize.X - 40.0f, 30.0f},
                                             GameView::PanelParts::PanelText.WithSize(20));
    dialog->TimerPanel = &dialog->TimerLabel->GetGameObject();
    engine::widgets::Button* collect =
        GameView::PanelParts::AddBottomButton(root, "Collect", 0.0f, 0.6f, "button");
    ScreenKit::Translate(*GameView::PanelParts::AddCaption(collect->GetGameObject(), 22), "GUI/Collect");
    dialog->ActivateButton = collect;
    collect->OnClick.AddListener(root.GetLifetime(), [dialog] { dialog->Activate(); });
    engine::widgets::Button* close =
        GameView::PanelParts::AddBottomButton(root, "Close", 0.6f, 1.0f, "button_secondary");
    GameView::PanelParts::AddCaption(close->GetGameObject(), 22)->SetText("✕");
    close->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });
}

// Adds no button of its own; the dialog gets the presenter instead of a close listener.
void BuildExtraReward(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = GameView::PanelParts::BuildRoot(root, ExtraPanelSize);
    ScreenKit::Translate(*GameView::PanelParts::AddTitle(root), Templates::ExtraTitleKey);
    auto* dialog = root.AddComponent<TimedBonusDialogBehaviour>();
    dialog->Presenter = presenter;
    // Made without a picture, as the reward's kind is not known here; the three sprite names below
    // are what the dialog has to choose from. The left edge is (320 - 96) / 2 = 112, which centres
    // it.
    dialog->Icon.Image =
        ScreenKit::AddIcon(root, "Icon", {(ExtraPanelSize.X - 96.0f) / 2.0f, 70.0f, 96.0f, 96.0f});
    dialog->Icon.Image->SetRaycastTarget(false);
    dialog->Icon.Coins = "DailyBonusIcons/Coins1";
    dialog->Icon.Tickets = "bonus_special";
    dialog->Icon.Stars = "DailyBonusIcons/Stars1";
    dialog->Label = ScreenKit::AddLabel(root, "Label", {20.0f, 176.0f, ExtraPanelSize.X - 40.0f, 40.0f},
                                        GameView::PanelParts::PanelText.WithSize(26));
    // A pointer to the icon's live transform, not a copied position, so its user can read where
    // the icon is at that moment.
    dialog->RewardAnimationSource = &dialog->Icon.Image->GetRectTransform();
}

}  // namespace

// Must run before anything asks for these paths. The two buttons share one builder and need
// lambdas to fix its type and picture; the others already have the right signature.
void BonusesTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(DailyButtonPath),
                       [](GameObject& root) { BuildButton<DailyBonusBehaviour>(root, "bonus_daily"); });
    templates.Register(std::string(ExtraButtonPath),
                       [](GameObject& root) { BuildButton<TimedBonusBehaviour>(root, "bonus_special"); });
    templates.Register(std::string(FlipPath), &BuildFlip);
    templates.Register(std::string(DailyDialogPath), &BuildDailyDialog);
    templates.Register(std::string(ExtraWaitingPath), &BuildExtraWaiting);
    templates.Register(std::string(ExtraRewardPath), &BuildExtraReward);
}

}  // namespace TimedBonusSystem
