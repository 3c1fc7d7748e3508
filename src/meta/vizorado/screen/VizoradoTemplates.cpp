/*
 * Builds the money machine's screen, its main-view button, its flying banknote and its x2 offer in
 * code, each as a builder function registered under a template path. A builder creates child
 * objects, adds behaviours to them and wires these together through raw pointers within the same
 * object tree. The layer's builder calls the smaller ones in a set order, because later steps look
 * up or link what earlier ones made. Object names matter as well as pointers, since parts are
 * found by paths such as "Controls/X2/Timer".
 */
#include "meta/vizorado/screen/VizoradoTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "meta/vizorado/VizoradoVideoLocations.h"
#include "meta/vizorado/screen/AnimatedBanknote.h"
#include "meta/vizorado/screen/BanknotAnimation.h"
#include "meta/vizorado/screen/CooldownProgressBehaviour.h"
#include "meta/vizorado/screen/EnergyRefiller.h"
#include "meta/vizorado/screen/IncomePerSecBehaviour.h"
#include "meta/vizorado/screen/UpgradeButtonLockBehaviour.h"
#include "meta/vizorado/screen/VizoradoClickDetector.h"
#include "meta/vizorado/screen/VizoradoCooldownBehaviour.h"
#include "meta/vizorado/screen/VizoradoEnergyProgressBehaviour.h"
#include "meta/vizorado/screen/VizoradoLevelText.h"
#include "meta/vizorado/screen/VizoradoMultiplierBehaviour.h"
#include "meta/vizorado/screen/VizoradoMultiplierDialogBehaviour.h"
#include "meta/vizorado/screen/VizoradoPerClickText.h"
#include "meta/vizorado/screen/VizoradoTicketsButtonBehaviour.h"
#include "meta/vizorado/screen/VizoradoTimerLayerBehaviour.h"
#include "meta/vizorado/screen/VizoradoUpgradeAmountText.h"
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
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksQueuePresentOnEnterBehaviour.h"
#include "shell/tasks/TasksQueuePresenterBehaviour.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace VizoradoView {

namespace {

using engine::GameObject;
using engine::widgets::Image;
using engine::widgets::Text;
using ScreenKit::Place;
using ScreenKit::Stretch;
using Templates = VizoradoTemplates;

// Tops are measured down from the layer's upper edge and build on each other: the machine takes
// 150 to 410, the bar 434 to 510 and the controls 526 to 622. Changing the machine's top or size
// therefore moves everything beneath it.
constexpr float Width = 390.0f;
constexpr float MachineTop = 150.0f;
constexpr float MachineSize = 260.0f;
constexpr float BarTop = MachineTop + MachineSize + 24.0f;
constexpr float BarHeight = 76.0f;
constexpr float ControlsTop = BarTop + BarHeight + 16.0f;
constexpr float ControlsHeight = 96.0f;
constexpr float SpeedUpWidth = 96.0f;

constexpr ScreenKit::TextStyle Plain =
    ScreenKit::TextStyle{.Colour = Templates::Ink}.Centred().WithWrap(false);
// Captions on buttons ignore raycasts, so a tap on the words reaches the button under them.
constexpr ScreenKit::TextStyle OnButton = Plain.WithColour(Templates::Light).WithRaycastTarget(false);

// Adds a text behaviour T to the label's own object, gives it its localized pattern and binds its
// value-changed event to the label. T must have m_Format and m_OnValueChanged. The behaviour is
// returned so that the caller can link it further or add an updater beside it.
template <class T>
T* Formatted(Text& label, std::string_view key) {
    auto* text = label.GetGameObject().AddComponent<T>();
    text->m_Format.m_LocalizationPattern = std::string(key);
    ScreenKit::BindText(text->m_OnValueChanged, label);
    return text;
}

// A bar: its track and, over it, the fill that grows from the left.
Image* AddBar(GameObject& parent, ScreenKit::Rect at, std::string_view fillSprite) {
    // The track is created before the fill, which is what puts it underneath. Both share one rect,
    // so the two line up at any fill.
    ScreenKit::AddIcon(parent, "Track", at, "vizorado_bar")->SetRaycastTarget(false);
    Image* fill = ScreenKit::AddIcon(parent, "Fill", at, fillSprite);
    fill->SetRaycastTarget(false);
    // A filled image keeps its full rect and shows a horizontal share of it, so progress never
    // changes the layout. The caller hands the returned image to the behaviour that drives it.
    fill->SetType(Image::ImageType::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    return fill;
}

// The button launches its rewarded video, which the player may pay with tickets instead: their
// price under a ticket, at y on a face of the width.
void AddVideoLaunch(engine::widgets::Button& button, Ads::RewardedVideoLocation location, float y,
                    float width) {
    GameObject& face = button.GetGameObject();
    constexpr float Icon = 24.0f;
    constexpr float Price = 44.0f;
    // Centres the icon and the price as one group of 68. On the speed-up button, 96 wide, the
    // group starts at 14 and ends at 82, leaving 14 on both sides. The width passed in must match
    // the real face, or the group sits off centre.
    const float left = (width - Icon - Price) / 2.0f;
    const float top = y + 11.0f;
    ScreenKit::AddIcon(face, "Ticket", {left, top, Icon, Icon}, "ticket")->SetRaycastTarget(false);
    auto* tickets = face.AddComponent<VizoradoTicketsButtonBehaviour>();
    // The price request and the launch below use the same location, so the price shown belongs to
    // the video that the button starts.
    tickets->Request = {location, {}};
    tickets->PriceLabel =
        ScreenKit::AddLabel(face, "Price", {left + Icon, top - 2.0f, Price, 28.0f}, OnButton.WithSize(20));
    Ads::RewardedVideoLaunchBehaviour::AddTo(button, location);
}

// Builds the tap area and the banknotes it throws, and returns the click detector so that the
// layer can link the income text to it.
VizoradoClickDetector* BuildMachine(GameObject& root) {
    const float left = (Width - MachineSize) / 2.0f;
    // The banknotes fall behind the machine, in a layer laid out like it.
    GameObject* back = root.CreateChild("MachineBack");
    // Both anchors are the parent's top left corner and Y grows upwards, hence the negative
    // offsets. With left at 65 the square spans 65 to 325 across and 150 to 410 down. The machine
    // below repeats these numbers; keep the two equal, or notes will shift when they fall behind
    // it.
    Place(*back, {0.0f, 1.0f}, {0.0f, 1.0f}, {left, -MachineTop - MachineSize},
          {left + MachineSize, -MachineTop});
    GameObject* machine = root.CreateChild("Machine");
    Place(*machine, {0.0f, 1.0f}, {0.0f, 1.0f}, {left, -MachineTop - MachineSize},
          {left + MachineSize, -MachineTop});
    ScreenKit::Icon(*machine, "vizorado_machine");
    auto* detector = machine->AddComponent<VizoradoClickDetector>();
    // The lesson lets the player's taps through to the machine, whose press and release it passes on.
    Tutorial::TutorialMarkerBehaviour::AddTo(*machine, std::string(Templates::TapMarker),
                                             machine->AddComponent<engine::widgets::Selectable>(),
                                             Tutorial::PointerLocation::Bottom);
    auto* banknotes = machine->AddComponent<BanknotAnimation>();
    // The path must be the one BuildBanknote is registered under in Register.
    banknotes->Template = std::string(Templates::BanknotePath);
    banknotes->Detector = detector;
    // Five points in an arc, mirrored around the machine's centre line and highest in the middle.
    banknotes->FlyPoints = {
        {-120.0f, 120.0f}, {-70.0f, 160.0f}, {0.0f, 175.0f}, {70.0f, 160.0f}, {120.0f, 120.0f}};
    banknotes->FallHeight = -MachineSize / 4.0f;
    banknotes->BackLayer = back;
    return detector;
}

// Anchored to the middle of its parent with a fixed size of 64, so a note doesn't stretch with the
// object it is put in. The note and its sparkle cover the same square, and neither takes raycasts,
// so notes flying over the machine don't block taps on it.
void BuildBanknote(GameObject& root) {
    engine::RectTransform& rt = root.GetRectTransform();
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    constexpr float Size = 64.0f;
    rt.SetSizeDelta({Size, Size});
    auto* note = root.AddComponent<AnimatedBanknote>();
    note->Big = ScreenKit::AddIcon(root, "Big", {0.0f, 0.0f, Size, Size}, "vizorado_banknote");
    note->Sparkle = ScreenKit::AddIcon(root, "Sparkle", {0.0f, 0.0f, Size, Size}, "vizorado_sparkle");
    note->Big->SetRaycastTarget(false);
    note->Sparkle->SetRaycastTarget(false);
}

// Shows the energy title and bar in the strip that the timer layer also occupies; BuildLayer wires
// the toggle between the two.
void BuildEnergy(GameObject& root) {
    GameObject* energy = root.CreateChild("Energy");
    // The anchors span the parent's top edge, so the strip follows its width with a margin of 24
    // on both sides. Inner repeats that sum for the children: 390 less 48 is 342.
    Place(*energy, {0.0f, 1.0f}, {1.0f, 1.0f}, {24.0f, -BarTop - BarHeight}, {-24.0f, -BarTop});
    constexpr float Inner = Width - 48.0f;
    ScreenKit::Translate(
        *ScreenKit::AddLabel(*energy, "Title", {0.0f, 0.0f, Inner, 26.0f}, Plain.WithSize(16)),
        "Vizorado/Energy");
    auto* bar = energy->AddComponent<VizoradoEnergyProgressBehaviour>();
    bar->Fill = AddBar(*energy, {0.0f, 32.0f, Inner, 28.0f}, "vizorado_energy");
    energy->AddComponent<GameView::ScreenUpdaterBehaviour>();
}

// Builds the countdown strip and fills in the cooldown's text and progress links as it goes. The
// caller still has to set the cooldown's TimerLayer and Refiller.
GameObject* BuildTimerLayer(GameObject& root, VizoradoCooldownBehaviour& cooldown) {
    GameObject* layer = root.CreateChild("TimerLayer");
    // The same rect as "Energy", so the countdown takes exactly its place.
    Place(*layer, {0.0f, 1.0f}, {1.0f, 1.0f}, {24.0f, -BarTop - BarHeight}, {-24.0f, -BarTop});
    constexpr float Inner = Width - 48.0f;
    ScreenKit::Translate(
        *ScreenKit::AddLabel(*layer, "Title", {0.0f, 0.0f, Inner * 0.6f, 26.0f}, Plain.WithSize(16)),
        "Vizorado/Refill");
    cooldown.TimerText =
        ScreenKit::AddLabel(*layer, "Time", {Inner * 0.6f, 0.0f, Inner * 0.4f, 26.0f}, Plain.WithSize(20));
    GameObject* progress = layer->CreateChild("Progress");
    // Stretched over the whole layer, so the bar inside it can use the layer's own coordinates.
    Stretch(*progress);
    auto* bar = progress->AddComponent<CooldownProgressBehaviour>();
    // The bar stops short of the speed-up button: 342 less 96 less a gap of 10 leaves 236, and the
    // button starts at 246.
    bar->Fill = AddBar(*progress, {0.0f, 32.0f, Inner - SpeedUpWidth - 10.0f, 28.0f}, "vizorado_refill");
    cooldown.Progress = bar;

    // The refill at once, for a video or the tickets of the time left.
    auto* speedUp =
        ScreenKit::AddButton(*layer, "SpeedUp", {Inner - SpeedUpWidth, 28.0f, SpeedUpWidth, 46.0f}, "button");
    AddVideoLaunch(*speedUp, Ads::VizoradoVideoLocations::VizoradoSpeedUp, 0.0f, SpeedUpWidth);
    speedUp->GetGameObject().AddComponent<GameView::ScreenUpdaterBehaviour>();
    return layer;
}

// Lays out two equal buttons with a gap of 16: each is 163 wide, the upgrade from 0 to 163 and the
// x2 from 179 to 342.
void BuildControls(GameObject& root) {
    GameObject* controls = root.CreateChild("Controls");
    Place(*controls, {0.0f, 1.0f}, {1.0f, 1.0f}, {24.0f, -ControlsTop - ControlsHeight},
          {-24.0f, -ControlsTop});
    constexpr float Inner = Width - 48.0f;
    constexpr float Half = (Inner - 16.0f) / 2.0f;

    // The upgrade is bought with a video or its tickets.
    auto* upgrade = ScreenKit::AddButton(*controls, "Upgrade", {0.0f, 0.0f, Half, ControlsHeight}, "button");
    GameObject& upgradeFace = upgrade->GetGameObject();
    ScreenKit::Translate(
        *ScreenKit::AddLabel(upgradeFace, "Label", {4.0f, 6.0f, Half - 8.0f, 30.0f}, OnButton.WithSize(22)),
        "Vizorado/Upgrade");
    Formatted<VizoradoUpgradeAmountText>(
        *ScreenKit::AddLabel(upgradeFace, "Amount", {4.0f, 38.0f, Half - 8.0f, 24.0f}, OnButton.WithSize(16)),
        "Formats/VizoradoUpgradeAmount");
    AddVideoLaunch(*upgrade, Ads::VizoradoVideoLocations::VizoradoUpgrade, 62.0f, Half);
    upgradeFace.AddComponent<GameView::ScreenUpdaterBehaviour>();
    Tutorial::TutorialMarkerBehaviour::AddTo(upgradeFace, std::string(Templates::UpgradeMarker), upgrade,
                                             Tutorial::PointerLocation::Bottom);

    // Under a checker that can refuse, the locked panel says what opens more upgrades.
    auto* locked = ScreenKit::AddButton(*controls, "UpgradeLocked", {0.0f, 0.0f, Half, ControlsHeight},
                                        "button_disabled");
    ScreenKit::Translate(*ScreenKit::AddLabel(locked->GetGameObject(), "Label",
                                              {4.0f, 12.0f, Half - 8.0f, 30.0f}, OnButton.WithSize(22)),
                         "Vizorado/Upgrade");
    ScreenKit::AddIcon(locked->GetGameObject(), "Lock", {(Half - 28.0f) / 2.0f, 50.0f, 28.0f, 28.0f},
                       "item_locked")
        ->SetRaycastTarget(false);
    // The lock sits on the parent of both panels, which share one rect, so switching either panel
    // off doesn't switch off the behaviour that chooses between them.
    auto* lock = controls->AddComponent<UpgradeButtonLockBehaviour>();
    lock->UpgradePanel = &upgradeFace;
    lock->LockedPanel = &locked->GetGameObject();
    // The raw captures hold because the lock belongs to the parent of the button that keeps this
    // listener. The hint is placed by the locked button's rect.
    locked->OnClick.AddListener([lock, locked] { lock->ShowHint(locked->GetRectTransform()); });
    controls->AddComponent<GameView::ScreenUpdaterBehaviour>();

    auto* x2 = ScreenKit::AddButton(*controls, "X2", {Half + 16.0f, 0.0f, Half, ControlsHeight}, "button_x2");
    GameObject& x2Face = x2->GetGameObject();
    ScreenKit::AddLabel(x2Face, "Label", {4.0f, 12.0f, Half - 8.0f, 34.0f}, OnButton.WithSize(28))
        ->SetText("x2");
    auto* multiplier = x2Face.AddComponent<VizoradoMultiplierBehaviour>();
    // The time has a holder of its own, so it can be hidden while the button stays. It runs from
    // 50 to 88 down the face of 96, just under the "x2" label, which ends at 46.
    GameObject* holder = x2Face.CreateChild("Timer");
    Place(*holder, {0.0f, 1.0f}, {1.0f, 1.0f}, {4.0f, -ControlsHeight + 8.0f}, {-4.0f, -50.0f});
    multiplier->TimerText = ScreenKit::Label(*holder, OnButton.WithSize(20));
    multiplier->TimerHolder = holder;
    x2Face.AddComponent<GameView::ScreenUpdaterBehaviour>();
    x2->OnClick.AddListener([multiplier] { multiplier->Press(); });
}

// Assembles the whole layer. The root is prepared first, then the texts, the machine, the energy
// bar and the controls, and the cooldown comes at the end.
void BuildLayer(GameObject& root) {
    GameView::BuildLayerRoot(root);
    // The machine's lesson starts as its screen shows.
    root.AddComponent<GameTasks::TasksQueuePresentOnEnterBehaviour>()->SetLocation(
        std::string(GameTasks::TasksLocation::Vizorado));

    ScreenKit::Translate(
        *ScreenKit::AddLabel(root, "Title", {16.0f, 16.0f, Width - 32.0f, 40.0f}, Plain.WithSize(30)),
        "Vizorado/Title");
    // The behaviour and its label share one object, so the label can be made after the behaviour
    // and handed to it.
    auto* level = root.CreateChild("Level")->AddComponent<VizoradoLevelText>();
    level->Label = ScreenKit::Label(level->GetGameObject(), Plain.WithSize(18));
    Place(level->GetGameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -90.0f}, {-16.0f, -62.0f});
    level->GetGameObject().AddComponent<GameView::ScreenUpdaterBehaviour>();
    Formatted<VizoradoPerClickText>(
        *ScreenKit::AddLabel(root, "PerClick", {16.0f, 92.0f, Width / 2.0f - 16.0f, 30.0f},
                             Plain.WithSize(20)),
        "Formats/VizoradoPerClick")
        ->GetGameObject()
        .AddComponent<GameView::ScreenUpdaterBehaviour>();
    // Kept in a variable because its detector doesn't exist until the machine is built a few lines
    // down. It takes the right half of the row, from 195 to 374, beside the per-click text.
    auto* perSecond = Formatted<IncomePerSecBehaviour>(
        *ScreenKit::AddLabel(root, "IncomePerSec", {Width / 2.0f, 92.0f, Width / 2.0f - 16.0f, 30.0f},
                             Plain.WithSize(20)),
        "Formats/VizoradoIncomeSec");

    VizoradoClickDetector* detector = BuildMachine(root);
    perSecond->Detector = detector;
    BuildEnergy(root);
    BuildControls(root);

    // Last, so that it hides its layer once the rest is there.
    auto* cooldown = root.AddComponent<VizoradoCooldownBehaviour>();
    // Passed by reference so that the builder can link the countdown text and bar straight into
    // the cooldown.
    GameObject* timerLayer = BuildTimerLayer(root, *cooldown);
    auto* toggle = root.AddComponent<VizoradoTimerLayerBehaviour>();
    toggle->ActiveObjects = {timerLayer};
    // The lookup by name needs BuildEnergy to have run already and the object to keep the name
    // "Energy". While the timer layer is shown the energy bar is hidden, and the other way round.
    toggle->DisableObjects = {root.Find("Energy")};
    cooldown->TimerLayer = toggle;
    cooldown->Refiller = root.AddComponent<EnergyRefiller>();
}

// A press doesn't open the machine directly. The click activates the guard, and the guard's
// available event asks the navigator to open the layer, so a refused press stops at the guard.
void BuildButton(GameObject& root) {
    // Above the mini-games' button, in the main view's lower left corner, clear of the character.
    using Column = GameView::MainViewButtonColumn;
    Column::PlaceInGrid(root.GetRectTransform(), 0, 0, Templates::ButtonSize);
    auto* button = ScreenKit::Button(root, "minigame_open");
    constexpr float Inset = 6.0f;
    ScreenKit::AddIcon(
        root, "Icon",
        {Inset, Inset, Templates::ButtonSize - 2.0f * Inset, Templates::ButtonSize - 2.0f * Inset},
        "vizorado_machine")
        ->SetRaycastTarget(false);
    // A lock badge in its corner until its job is held.
    auto* lockBadge =
        ScreenKit::AddIcon(root, "Lock", {Templates::ButtonSize - 22.0f, 2.0f, 20.0f, 20.0f}, "item_locked");
    lockBadge->SetRaycastTarget(false);
    auto* state = root.AddComponent<GameView::GuardStateBehaviour>();
    // The badge and the press guard below carry the same tag, so the lock picture and the answer
    // to a press follow the same condition.
    state->m_Tag = std::string(Templates::GuardTag);
    state->m_LockedState = &lockBadge->GetGameObject();
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
    auto* guard = root.AddComponent<GameView::GuardButtonBehaviour>();
    guard->m_Tag = std::string(Templates::GuardTag);
    guard->m_HintLocation = GameView::PopUpHintLocation::Up;
    auto* navigation = root.AddComponent<GameView::GameNavigatorConnectorBehaviour>();
    // Connected before the click listener, so a press finds the navigation already in place.
    guard->OnAvailable().AddListener([navigation] { navigation->OpenVizoradoLayer(); });
    button->OnClick.AddListener([guard] { guard->Activate(); });
    Tutorial::TutorialMarkerBehaviour::AddTo(root, std::string(Templates::TutorialMarker), button,
                                             Tutorial::PointerLocation::Right);
}

// Builds the x2 offer as a panel with title, message, duration and two buttons side by side. The
// presenter made with the root closes the dialog, so both the offer's behaviour and the Close
// button get it.
void BuildMultiplierDialog(GameObject& root) {
    namespace Parts = GameView::PanelParts;
    constexpr float PanelWidth = 340.0f;
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {PanelWidth, 320.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "Vizorado/X2Title");
    ScreenKit::Translate(*Parts::AddMessage(root, 150.0f, 76.0f), "Vizorado/X2Message");
    auto* dialog = root.AddComponent<VizoradoMultiplierDialogBehaviour>();
    dialog->DialogPresenter = presenter;
    dialog->DurationLabel = ScreenKit::AddLabel(root, "Duration", {16.0f, 176.0f, PanelWidth - 32.0f, 44.0f},
                                                Parts::PanelText.WithSize(34));
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
    // The x2 is bought with a video or its ticket; once it runs the offer closes.
    auto* start = Parts::AddBottomButton(root, "Start", 0.0f, 0.5f, "button");
    // The button's share is half of the panel; 170 less 24 gives 146, the width used to centre the
    // ticket and its price.
    constexpr float StartWidth = PanelWidth / 2.0f - 24.0f;
    AddVideoLaunch(*start, Ads::VizoradoVideoLocations::VizoradoIncomeX2, 5.0f, StartWidth);
    auto* close = Parts::AddBottomButton(root, "Close", 0.5f, 1.0f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(close->GetGameObject(), 24), "GUI/Ok");
    close->OnClick.AddListener([presenter] { presenter->Close(); });
}

}  // namespace

// Ties each path to its builder. The paths are string views, which don't turn into std::string by
// themselves, hence the explicit conversions. A new template needs its line here, with the same
// path constant its users ask for.
void VizoradoTemplates::Register(engine::Templates& templates) {
    templates.Register(GameView::GameLayerFactory::PathOf(GameView::GameLayer::Vizorado), &BuildLayer);
    templates.Register(std::string(ButtonPath), &BuildButton);
    templates.Register(std::string(BanknotePath), &BuildBanknote);
    templates.Register(std::string(MultiplierDialog.Path), &BuildMultiplierDialog);
}

}  // namespace VizoradoView
