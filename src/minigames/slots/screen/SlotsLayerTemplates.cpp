/*
 * Builds the slots screen in code and registers it, with the symbol icon, as a template.
 * BuildLayer creates the machine, its reels and bulbs, then the pay table, the panels, the spin
 * button, the offers and the way out, and wires them through events. SpinBehaviour is the hub: a
 * press activates it, and its start and finish events drive the button and the lights. The icons
 * are not made here: each reel creates them later from the template path it is given. Sizes come
 * from the constants at the top, so the parts move together.
 */
#include "minigames/slots/screen/SlotsLayerTemplates.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Text.h"
#include "minigames/slots/bet/SlotsCashBackFormatterBehaviour.h"
#include "minigames/slots/bet/SlotsCashBackGuardBehaviour.h"
#include "minigames/slots/bet/SlotsCashBackIndicatorBehaviour.h"
#include "minigames/slots/flights/SlotsPlayRewardAnimationBehaviour.h"
#include "minigames/slots/guarantee/GuaranteeWinningSlotsBehaviour.h"
#include "minigames/slots/guarantee/GuaranteeWinningStepsCounterBehaviour.h"
#include "minigames/slots/jackpot/SlotsBigWinFormatterBehaviour.h"
#include "minigames/slots/jackpot/SlotsLayerResetBehaviour.h"
#include "minigames/slots/model/SlotsCombinationFormatterBehaviour.h"
#include "minigames/slots/reels/SlotsBehaviour.h"
#include "minigames/slots/reels/SlotsSymbolIconBehaviour.h"
#include "minigames/slots/reels/TapeBehaviour.h"
#include "minigames/slots/screen/BetBehaviour.h"
#include "minigames/slots/screen/SlotsBulbsAnimationBehaviour.h"
#include "minigames/slots/screen/SlotsRewardFormatterBehaviour.h"
#include "minigames/slots/screen/SlotsSpinButtonBehaviour.h"
#include "minigames/slots/screen/SlotsWinPanelHideBehaviour.h"
#include "minigames/slots/screen/SpinBehaviour.h"
#include "minigames/slots/statistics/SlotsStatisticsFormatterBehaviour.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"
#include "shell/scene/layers/LayerButtonsBehaviour.h"
#include "shell/scene/layers/LayerRoot.h"
#include "util/ui/kit/ScreenKit.h"

namespace SlotsView {

namespace {

using engine::GameObject;
using engine::widgets::Text;
using ScreenKit::Place;
using ScreenKit::Stretch;
using Templates = SlotsLayerTemplates;

// Widths run across the screen and the Top values count downwards from its upper edge. Each
// block's Top is derived from the one before it, so a change to MachineTop or RowHeight shifts
// everything below. Place wants y upwards from the top anchor, which is why these values are
// negated there.
constexpr float Width = 390.0f;
constexpr float MachineTop = 104.0f;
constexpr float WindowHeight = 3.0f * Templates::SymbolHeight;
// The window of three symbols plus 22 above and 22 below; BuildReel uses the same 22, so the two
// have to change together.
constexpr float MachineHeight = WindowHeight + 44.0f;
constexpr float ReelGap = 12.0f;
// Halves what the reels and gaps leave of the width, which centres them. Two gaps belong to three
// reels, so another ReelsCount needs another number here.
constexpr float ReelsLeft = (Width - Templates::ReelsCount * Templates::ReelWidth - 2.0f * ReelGap) / 2.0f;
constexpr float FrameMargin = 14.0f;
constexpr float PayTableTop = MachineTop + MachineHeight + 12.0f;
constexpr float RowHeight = 30.0f;
// Leaves room for the two rows that BuildPayTable lays out.
constexpr float PanelTop = PayTableTop + 2.0f * RowHeight + 14.0f;
constexpr float SpinTop = PanelTop + 78.0f;
constexpr float OffersTop = SpinTop + 84.0f;

constexpr ScreenKit::TextStyle Plain =
    ScreenKit::TextStyle{.Colour = Templates::Ink}.Centred().WithWrap(false);
// A caption lies over its button, so it takes no raycasts and leaves the press to the button.
constexpr ScreenKit::TextStyle OnButton = Plain.WithColour(Templates::Light).WithRaycastTarget(false);

// Stacked in the middle of its reel by the reel itself.
void BuildSymbolIcon(GameObject& root) {
    engine::RectTransform& rt = root.GetRectTransform();
    // Both anchors on the centre give the icon a fixed size and make position zero the middle of
    // the tape, which TapeAnimation counts on when it stacks the icons.
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    rt.SetSizeDelta({Templates::ReelWidth, Templates::SymbolHeight});
    auto* icon = root.AddComponent<SlotsSymbolIconBehaviour>();
    constexpr float Inset = 8.0f;
    constexpr ScreenKit::Rect Picture{Inset, Inset, Templates::ReelWidth - 2.0f * Inset,
                                      Templates::SymbolHeight - 2.0f * Inset};
    // Both pictures share one rectangle, so the image does not jump when the reel fades from one
    // to the other.
    icon->NormalIcon = ScreenKit::AddIcon(root, "Normal", Picture);
    icon->BlurredIcon = ScreenKit::AddIcon(root, "Blurred", Picture);
    icon->NormalIcon->SetRaycastTarget(false);
    icon->BlurredIcon->SetRaycastTarget(false);
}

TapeBehaviour* BuildReel(GameObject& machine, int index) {
    // Relative to the machine, whose own left edge already lies FrameMargin before the first reel.
    // Each further reel starts one reel width and one gap to the right.
    const float left = FrameMargin + static_cast<float>(index) * (Templates::ReelWidth + ReelGap);
    GameObject* reel = machine.CreateChild("Reel" + std::to_string(index));
    Place(*reel, {0.0f, 1.0f}, {0.0f, 1.0f}, {left, -22.0f - WindowHeight},
          {left + Templates::ReelWidth, -22.0f});
    ScreenKit::Icon(*reel, "slots_reel")->SetRaycastTarget(false);
    // Clips the strip to the window, so icons waiting above and below it, and those changing ends,
    // stay out of sight.
    reel->AddComponent<engine::widgets::Mask>();
    GameObject* tape = reel->CreateChild("Tape");
    engine::RectTransform& rt = tape->GetRectTransform();
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    // One symbol high and centred, so a strip at rest has its pointed icon in the middle row of
    // the window.
    rt.SetSizeDelta({Templates::ReelWidth, Templates::SymbolHeight});
    auto* behaviour = reel->AddComponent<TapeBehaviour>();
    behaviour->Tape = &rt;
    behaviour->IconTemplate = std::string(Templates::SymbolIconPath);
    // The first reel keeps the order it is given; the others get their own, so neighbouring reels
    // don't show the same sequence of icons.
    behaviour->ShuffleSymbols = index > 0;
    // The window over the middle icon: the one the line is read from.
    ScreenKit::AddIcon(*reel, "Window",
                       {0.0f, Templates::SymbolHeight, Templates::ReelWidth, Templates::SymbolHeight},
                       "slots_window")
        ->SetRaycastTarget(false);
    return behaviour;
}

// Evenly around the machine's frame, clockwise from its top-left corner.
std::vector<engine::widgets::Image*> BuildBulbs(GameObject& machine, float width, float height) {
    std::vector<engine::widgets::Image*> bulbs;
    constexpr float Size = 12.0f;
    const float perimeter = 2.0f * (width + height);
    for (int i = 0; i < Templates::BulbsCount; ++i) {
        // Walks along the outline and takes off each side passed. On a frame of 100 by 50 with 12
        // bulbs the step is 25. Bulb 5 at 125 is 25 down the right side, at (100, 25). Bulb 7 at
        // 175 is 25 along the bottom, at (75, 50).
        float along = perimeter * static_cast<float>(i) / Templates::BulbsCount;
        float x = 0.0f;
        float y = 0.0f;
        if (along < width) {
            x = along;
        } else if ((along -= width) < height) {
            x = width;
            y = along;
        } else if ((along -= height) < width) {
            x = width - along;
            y = height;
        } else {
            // The bottom side has not been taken off yet, hence the subtraction here. In the same
            // example bulb 11 at 275 arrives with 125, which gives y = 50 - 25 = 25 on the left
            // side.
            y = height - (along - width);
        }
        // Shifted by half its size, so the bulb's centre sits on the edge of the frame.
        auto* bulb = ScreenKit::AddIcon(machine, "Bulb" + std::to_string(i),
                                        {x - Size / 2.0f, y - Size / 2.0f, Size, Size}, "slots_bulb");
        bulb->SetRaycastTarget(false);
        // Transparent until the first spin, in the same state that Reset gives the bulbs between
        // animations.
        bulb->SetColour({255, 255, 255, 0});
        bulbs.push_back(bulb);
    }
    return bulbs;
}

void BuildPayTable(GameObject& root) {
    GameObject* table = root.CreateChild("PayTable");
    Place(*table, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -PayTableTop - 2.0f * RowHeight},
          {-16.0f, -PayTableTop});
    constexpr float Column = (Width - 32.0f) / 3.0f;
    // The coin lines: three of a plain symbol or of the wild.
    for (std::uint32_t symbol = 0; symbol < 6; ++symbol) {
        // Three columns and two rows filled from the left: symbol 4 goes to column 1 of row 1,
        // both counted from zero.
        const float x = static_cast<float>(symbol % 3) * Column;
        const float y = static_cast<float>(symbol / 3) * RowHeight;
        GameObject* row = table->CreateChild("Row" + std::to_string(symbol + 1));
        Place(*row, {0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y - RowHeight}, {x + Column, -y});
        auto* label = ScreenKit::Label(*row, Plain.WithSize(16));
        auto* line = row->AddComponent<SlotsIntegration::SlotsCombinationFormatterBehaviour>();
        // Plain text with placeholders: the line's symbol number picks the sprite, so an icon
        // needs a sprite named after its number.
        line->Format =
            "<sprite name=SlotsIcons/Symbol{Symbol}><sprite name=SlotsIcons/Symbol{Symbol}>"
            "<sprite name=SlotsIcons/Symbol{Symbol}> x{Mult}";
        // The same symbol on each reel. Written with parentheses because braces could take the
        // count and the symbol for a line of two symbols.
        line->Symbols = SpinSymbols(Templates::ReelsCount, symbol);
        ScreenKit::BindText(line->OnTextChanged(), *label);
    }
}

ProjectUtils::ButtonWithStatesBehaviour* StatesOf(engine::widgets::Button& button, Text* label) {
    auto* states = button.GetGameObject().AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
    states->m_Button = &button;
    states->m_Label = label;
    states->m_NormalState = {"button", "button_pressed", {}};
    // The pressed picture is the same as the resting one, so a disabled button doesn't seem to
    // react.
    states->m_DisabledState = {"button_disabled", "button_disabled", {}};
    return states;
}

engine::widgets::Button* AddTextButton(GameObject& parent, const char* name, ScreenKit::Rect at,
                                       std::string_view key, int size = 20) {
    auto* button = ScreenKit::AddButton(parent, name, at, "button");
    Text* caption = ScreenKit::AddCaption(*button, OnButton.WithSize(size));
    // An empty key leaves the caption to the caller, which sets a sign such as "+" or hands the
    // label to a behaviour that writes it.
    if (!key.empty()) {
        ScreenKit::Translate(*caption, key);
    }
    return button;
}

GameObject* BuildBetPanel(GameObject& root, SpinBehaviour& spin) {
    GameObject* panel = root.CreateChild("BetPanel");
    // The same rectangle as the win panel's, so the two can change places without moving anything
    // else.
    Place(*panel, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -PanelTop - 64.0f}, {-16.0f, -PanelTop});
    ScreenKit::Icon(*panel, "slots_panel")->SetRaycastTarget(false);
    constexpr float Inner = Width - 32.0f;
    auto* title =
        ScreenKit::AddLabel(*panel, "Title", {96.0f, 4.0f, Inner - 192.0f, 20.0f}, Plain.WithSize(14));
    ScreenKit::Translate(*title, "Slots/Bet");
    auto* bet = panel->AddComponent<BetBehaviour>();
    auto* value =
        ScreenKit::AddLabel(*panel, "Value", {96.0f, 24.0f, Inner - 192.0f, 34.0f}, Plain.WithSize(26))
            ->GetGameObject()
            .AddComponent<SlotsBetFormatterBehaviour>();
    ScreenKit::BindText(value->m_OnValueChanged, *value->GetGameObject().GetComponent<Text>());
    // The label follows the event and needs no polling. Listeners in this file capture plain
    // pointers, so the components they use must live as long as the event's owner; both belong to
    // this layer.
    bet->OnBetChanged.AddListener([value](ProjectUtils::BigNumber amount) { value->UpdateText(amount); });
    panel->AddComponent<GameView::ScreenUpdaterBehaviour>();

    AddTextButton(*panel, "Decrease", {8.0f, 8.0f, 48.0f, 48.0f}, {}, 28)->OnClick.AddListener([bet] {
        bet->DecreaseBet();
    });
    // Looked up by path, so it depends on the caption's object being called "Label" and on the
    // button name given above.
    panel->Find("Decrease/Label")->GetComponent<Text>()->SetText("-");
    auto* increase = AddTextButton(*panel, "Increase", {Inner - 140.0f, 8.0f, 48.0f, 48.0f}, {}, 28);
    increase->GetGameObject().Find("Label")->GetComponent<Text>()->SetText("+");
    // This button goes through the notifier and not straight to bet, as a press at the highest bet
    // has to open the dialog.
    auto* notify = increase->GetGameObject().AddComponent<MaxBetNotificateBehaviour>();
    notify->BetControl = bet;
    increase->OnClick.AddListener([notify] { notify->IncreaseBet(); });
    AddTextButton(*panel, "Max", {Inner - 84.0f, 8.0f, 76.0f, 48.0f}, "Slots/MaxBet", 18)
        ->OnClick.AddListener([bet] { bet->MaximizeBet(); });
    // Handed to the spin as well as returned, because BuildLayer needs it again for the behaviour
    // that hides the win panel.
    spin.BetPanel = panel;
    return panel;
}

GameObject* BuildWinPanel(GameObject& root, SpinBehaviour& spin) {
    GameObject* panel = root.CreateChild("WinPanel");
    Place(*panel, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -PanelTop - 64.0f}, {-16.0f, -PanelTop});
    ScreenKit::Icon(*panel, "slots_win_panel")->SetRaycastTarget(false);
    constexpr float Inner = Width - 32.0f;
    ScreenKit::Translate(
        *ScreenKit::AddLabel(*panel, "Title", {8.0f, 4.0f, Inner - 16.0f, 20.0f}, Plain.WithSize(14)),
        "Slots/Win");
    auto* reward = panel->AddComponent<SlotsRewardFormatterBehaviour>();
    // Coins, stars and tickets each have their own pattern, so one label serves whichever reward
    // is won.
    reward->CoinsFormat.m_LocalizationPattern = "GUI/SlotsRewardCoins";
    reward->StarsFormat.m_LocalizationPattern = "Slots/RewardStars";
    reward->TicketsFormat.m_LocalizationPattern = "Slots/RewardTickets";
    ScreenKit::BindText(
        reward->OnValueChanged,
        *ScreenKit::AddLabel(*panel, "Reward", {8.0f, 24.0f, Inner - 16.0f, 36.0f}, Plain.WithSize(28)));
    // Starts hidden, since the bet panel is shown in this place first.
    panel->SetActive(false);
    spin.WinPanel = panel;
    return panel;
}

void BuildOffers(GameObject& root) {
    GameObject* offers = root.CreateChild("Offers");
    Place(*offers, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -OffersTop - 56.0f}, {-16.0f, -OffersTop});
    // No key, as the steps counter placed on this button's label writes the caption itself.
    auto* buy = AddTextButton(*offers, "GuaranteeWin", {0.0f, 0.0f, 170.0f, 56.0f}, {}, 16);
    auto* guarantee = buy->GetGameObject().AddComponent<SlotsIntegration::GuaranteeWinningSlotsBehaviour>();
    buy->OnClick.AddListener([guarantee] { guarantee->Activate(); });
    auto* queued = buy->GetGameObject()
                       .Find("Label")
                       ->AddComponent<SlotsIntegration::GuaranteeWinningStepsCounterBehaviour>();
    queued->m_Format.m_LocalizationPattern = "Slots/GuaranteeWin";
    ScreenKit::BindText(queued->m_OnValueChanged, *queued->GetGameObject().GetComponent<Text>());
    queued->GetGameObject().AddComponent<GameView::ScreenUpdaterBehaviour>();

    // Fills the rest of the row: 390 - 32 - 180 leaves 178, after the button's 170 and a gap of
    // 10.
    auto* gain = ScreenKit::AddLabel(*offers, "Gain", {180.0f, 0.0f, Width - 32.0f - 180.0f, 56.0f},
                                     Plain.WithSize(16))
                     ->GetGameObject()
                     .AddComponent<SlotsIntegration::SlotsStatisticsFormatterBehaviour>();
    gain->m_Format.m_LocalizationPattern = "Slots/Gain";
    ScreenKit::BindText(gain->m_OnValueChanged, *gain->GetGameObject().GetComponent<Text>());
    gain->GetGameObject().AddComponent<GameView::ScreenUpdaterBehaviour>();
}

// The way out, top left: a cash back waiting is offered first. Top right, the cash back so far.
void BuildWayOut(GameObject& root) {
    auto* exit = AddTextButton(root, "Exit", {12.0f, 18.0f, 72.0f, 36.0f}, "GUI/NavBack", 16);
    auto* guard = exit->GetGameObject().AddComponent<SlotsIntegration::SlotsCashBackGuardBehaviour>();
    auto* navigation = exit->GetGameObject().AddComponent<GameView::GameNavigatorConnectorBehaviour>();
    // Leaving hangs on the guard's finish event and not on the press. If the button opened the
    // main layer directly, the cash back check would be passed over.
    guard->OnFinish().AddListener([navigation] { navigation->OpenMainLayer(); });
    exit->OnClick.AddListener([guard] { guard->CheckCashBack(); });

    GameObject* holder = root.CreateChild("CashBackHolder");
    Stretch(*holder);
    // One line beside the title, smaller where the language's words are long.
    auto* amount = ScreenKit::AddLabel(*holder, "CashBack", {Width - 96.0f, 14.0f, 88.0f, 44.0f},
                                       Plain.WithSize(13).ShrinkingTo(8))
                       ->GetGameObject()
                       .AddComponent<SlotsIntegration::SlotsCashBackFormatterBehaviour>();
    amount->m_Format.m_LocalizationPattern = "Slots/CashBack";
    ScreenKit::BindText(amount->m_OnValueChanged, *amount->GetGameObject().GetComponent<Text>());
    amount->GetGameObject().AddComponent<GameView::ScreenUpdaterBehaviour>();
    auto* indicator = holder->AddComponent<SlotsIntegration::SlotsCashBackIndicatorBehaviour>();
    // The indicator sits on the holder and works on the label below it, so the label has to be
    // created first for Find to see it.
    indicator->Target = holder->Find("CashBack");
    holder->AddComponent<GameView::ScreenUpdaterBehaviour>();
}

void BuildLayer(GameObject& root) {
    // Prepares the root before anything is added to it.
    GameView::BuildLayerRoot(root);
    root.AddComponent<SlotsIntegration::SlotsLayerResetBehaviour>();
    // Buttons other features put on the machine (a tester's, in development builds).
    root.AddComponent<GameView::LayerButtonsBehaviour>()->m_Layer = GameView::GameLayer::Slots;

    ScreenKit::Translate(
        *ScreenKit::AddLabel(root, "Title", {16.0f, 16.0f, Width - 32.0f, 40.0f}, Plain.WithSize(30)),
        "GUI/Slots");
    auto* pot = ScreenKit::AddLabel(root, "Pot", {16.0f, 60.0f, Width - 32.0f, 32.0f}, Plain.WithSize(20))
                    ->GetGameObject()
                    .AddComponent<SlotsIntegration::SlotsBigWinFormatterBehaviour>();
    pot->m_Format.m_LocalizationPattern = "Slots/Pot";
    ScreenKit::BindText(pot->m_OnValueChanged, *pot->GetGameObject().GetComponent<Text>());
    pot->GetGameObject().AddComponent<GameView::ScreenUpdaterBehaviour>();

    // Comes out as the reels, their two gaps and a FrameMargin on both sides, since ReelsLeft is
    // half of what they leave free.
    constexpr float MachineWidth = Width - 2.0f * (ReelsLeft - FrameMargin);
    GameObject* machine = root.CreateChild("Machine");
    Place(*machine, {0.0f, 1.0f}, {0.0f, 1.0f}, {ReelsLeft - FrameMargin, -MachineTop - MachineHeight},
          {ReelsLeft - FrameMargin + MachineWidth, -MachineTop});
    ScreenKit::Icon(*machine, "slots_machine")->SetRaycastTarget(false);
    auto* slots = machine->AddComponent<SlotsBehaviour>();
    for (int i = 0; i < Templates::ReelsCount; ++i) {
        // Pushed from left to right, so a reel's index in Tapes is also its place on the screen.
        slots->Tapes.push_back(BuildReel(*machine, i));
    }
    auto* bulbs = machine->AddComponent<SlotsBulbsAnimationBehaviour>();
    const auto lights = BuildBulbs(*machine, MachineWidth, MachineHeight);
    // Both animations use the same bulbs, which works because the behaviour kills one before it
    // starts the other.
    bulbs->SpinBulbs.Targets = lights;
    bulbs->WinBulbs.Targets = lights;

    BuildPayTable(root);
    // Created before the panels, because their builders store themselves in it.
    auto* spin = root.AddComponent<SpinBehaviour>();
    spin->Slots = slots;
    GameObject* betPanel = BuildBetPanel(root, *spin);
    GameObject* winPanel = BuildWinPanel(root, *spin);

    auto* button = AddTextButton(root, "Spin", {80.0f, SpinTop, Width - 160.0f, 68.0f}, {}, 28);
    auto* states = StatesOf(*button, button->GetGameObject().Find("Label")->GetComponent<Text>());
    auto* action = button->GetGameObject().AddComponent<SlotsSpinButtonBehaviour>();
    action->Button = states;
    button->GetGameObject().AddComponent<GameView::ScreenUpdaterBehaviour>();
    button->OnClick.AddListener([spin] { spin->Activate(); });
    // Button and lights follow the spin's events rather than the press, so they change when a spin
    // has really started.
    spin->OnStartSpin.AddListener([action, bulbs] {
        action->OnStartSpinning();
        bulbs->StartSpin();
    });
    spin->OnFinishSpin.AddListener([action, bulbs](bool won) {
        action->OnStopSpinning();
        // The result goes on to the lights, which flash after a win and choose the sound by it.
        bulbs->StopSpin(won);
    });
    auto* hide = root.AddComponent<SlotsWinPanelHideBehaviour>();
    // Needs both panels and the button's behaviour, so it is set up after these have been built.
    hide->BetPanel = betPanel;
    hide->WinPanel = winPanel;
    hide->ActionButton = action;

    // The win flies from the machine to its counter.
    machine->AddComponent<SlotsPlayRewardAnimationBehaviour>()->m_AnimationSource =
        &machine->GetRectTransform();

    BuildOffers(root);
    BuildWayOut(root);
}

}  // namespace

void SlotsLayerTemplates::Register(engine::Templates& templates) {
    // The path comes from the layer factory, so the template is found under the name the factory
    // uses for this layer.
    templates.Register(GameView::GameLayerFactory::PathOf(GameView::GameLayer::Slots), &BuildLayer);
    // The same path that BuildReel puts in IconTemplate. If the two differed, the reels would ask
    // for a template that this function does not register.
    templates.Register(std::string(SymbolIconPath), &BuildSymbolIcon);
}

}  // namespace SlotsView
