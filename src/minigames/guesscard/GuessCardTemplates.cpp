/*
 * Builds the guess-card layers and their rules dialog in code and registers each builder under the
 * path it is requested by. The three layers share BuildGuessCardLayer() and differ only in the
 * game type given to the installer. That function creates the widgets from top to bottom, hands
 * their pointers to the components, and connects clicks to the top bar, the bet and the play
 * component. Components are created before the listeners that capture them, and the installer
 * comes last because it refers to nearly all of them. No game data is read here.
 */
#include "minigames/guesscard/GuessCardTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "minigames/guesscard/GuessCardScreen.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"
#include "shell/scene/layers/LayerRoot.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksQueuePresentOnEnterBehaviour.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GuessCardMiniGame {

namespace {

using engine::GameObject;
using engine::widgets::Text;
using Type = GuessCardInstallerBehaviour::GameType;

// The design width that horizontal positions are computed from. The title, for example, spans 88
// to 302 and so leaves 88 on both sides for the Exit and Rules buttons.
constexpr float GuessWidth = 390.0f;
// Text does not take raycasts, so a label lying over a control lets the pointer through to it.
// GuessCaption follows the same rule in white for use on buttons.
constexpr ScreenKit::TextStyle GuessText =
    ScreenKit::TextStyle{.Colour = {0x3B, 0x2F, 0x2F, 0xFF}, .RaycastTarget = false}.Centred();
constexpr ScreenKit::TextStyle GuessCaption =
    ScreenKit::TextStyle{.Colour = {0xFF, 0xFF, 0xFF, 0xFF}, .RaycastTarget = false}.Centred();

// Creates a button with a caption child in every case, even when key is empty. The caller can then
// find that child and set fixed text on it.
engine::widgets::Button* AddGuessButton(GameObject& parent, const char* name, ScreenKit::Rect at,
                                        std::string_view key, std::string_view sprite = "button",
                                        int size = 22) {
    auto* button = ScreenKit::AddButton(parent, name, at, sprite);
    Text* caption = ScreenKit::AddCaption(*button, GuessCaption.WithSize(size));
    // An empty key means the caption is not a translated text, as for the minus and plus buttons.
    if (!key.empty()) {
        ScreenKit::Translate(*caption, key);
    }
    return button;
}

// Counters of the dealt cards: all, red and black.
GuessCardDeckInfoBehaviour* BuildDeckInfo(GameObject& root) {
    GameObject* panel = root.CreateChild("DeckInfo");
    ScreenKit::PlaceTopLeft(*panel, 16.0f, 70.0f, GuessWidth - 32.0f, 32.0f);
    auto* info = panel->AddComponent<GuessCardDeckInfoBehaviour>();
    // The panel is 390 - 32 = 358 wide, so the columns are about 119.3 each and start at 0, 119.3
    // and 238.7.
    const float third = (GuessWidth - 32.0f) / 3.0f;
    info->Total = ScreenKit::AddLabel(*panel, "Total", {0.0f, 0.0f, third, 32.0f}, GuessText.WithSize(18));
    info->Red = ScreenKit::AddLabel(*panel, "Red", {third, 0.0f, third, 32.0f},
                                    GuessText.WithSize(18).WithColour({0xE5, 0x39, 0x35, 0xFF}));
    info->Black =
        ScreenKit::AddLabel(*panel, "Black", {2.0f * third, 0.0f, third, 32.0f}, GuessText.WithSize(18));
    return info;
}

// Builds the deck as two layers: a fixed picture on the deck object and a separate Card child
// above it. Animating the card then leaves the deck in place.
GuessCardDeckBehaviour* BuildDeck(GameObject& root) {
    GameObject* deck = root.CreateChild("Deck");
    // (390 - 160) / 2 = 115 on the left, which centres the 160 wide deck.
    ScreenKit::PlaceTopLeft(*deck, (GuessWidth - 160.0f) / 2.0f, 120.0f, 160.0f, 230.0f);
    auto* view = deck->AddComponent<GuessCardDeckBehaviour>();
    ScreenKit::Icon(*deck, "card_face")->SetRaycastTarget(false);
    GameObject* card = deck->CreateChild("Card");
    ScreenKit::Stretch(*card);
    // The first picture is the back, matching the deck component, which starts with no face shown.
    view->CardImage = ScreenKit::Icon(*card, "Cards/Back");
    view->CardImage->SetRaycastTarget(false);
    // A child of the card and not of the deck, so the rank follows the card when it moves.
    view->RankText = ScreenKit::AddLabel(*card, "Rank", {8.0f, 4.0f, 60.0f, 40.0f},
                                         ScreenKit::TextStyle{.Size = 30, .RaycastTarget = false});
    return view;
}

// Builds one complete layer. The game type is used only near the end, for the installer;
// everything before that is the same for coins, tickets and stars.
void BuildGuessCardLayer(GameObject& root, Type game) {
    GameView::BuildLayerRoot(root);
    root.AddComponent<GameTasks::TasksQueuePresentOnEnterBehaviour>()->SetLocation(
        std::string(GameTasks::TasksLocation::GuessCardOnEnter));

    auto* topBar = root.AddComponent<GuessCardTopBarBehaviour>();
    topBar->Title = ScreenKit::AddLabel(root, "Title", {88.0f, 16.0f, GuessWidth - 176.0f, 40.0f},
                                        GuessText.WithSize(24).ShrinkingTo(14));
    auto* exit = AddGuessButton(root, "Exit", {12.0f, 18.0f, 72.0f, 36.0f}, "GUI/NavBack", "button", 16);
    auto* navigation = exit->GetGameObject().AddComponent<GameView::GameNavigatorConnectorBehaviour>();
    // The listener keeps a raw pointer, which works because the navigation component lives on the
    // button's own object and goes away with it.
    exit->OnClick.AddListener([navigation] { navigation->OpenMainLayer(); });
    AddGuessButton(root, "Rules", {GuessWidth - 84.0f, 18.0f, 72.0f, 36.0f}, "GUI/GuessCardRulesTitle",
                   "button", 16)
        ->OnClick.AddListener([topBar] { topBar->OpenRulesDialog(); });

    auto* deckInfo = BuildDeckInfo(root);
    auto* deck = BuildDeck(root);

    GameObject* indicatorObject = root.CreateChild("ColorIndicator");
    ScreenKit::PlaceTopLeft(*indicatorObject, GuessWidth - 76.0f, 140.0f, 44.0f, 44.0f);
    auto* indicator = indicatorObject->AddComponent<GuessCardColorIndicatorBehaviour>();
    indicator->Indicator = ScreenKit::Icon(*indicatorObject, "guess_red");
    indicator->Indicator->SetRaycastTarget(false);

    // The bet with its buttons, and what the round stakes and pays.
    GameObject* betPanel = root.CreateChild("BetPanel");
    // Rows are placed by hand and must not overlap: the deck ends at 350, the bet runs from 370 to
    // 426, its info from 432 to 464, the start button from 490 to 562 and the colours from 580 to
    // 660. A taller row means moving those below it.
    ScreenKit::PlaceTopLeft(*betPanel, 16.0f, 370.0f, GuessWidth - 32.0f, 56.0f);
    auto* bet = betPanel->AddComponent<GuessCardBetBehaviour>();
    // Within the 358 wide panel the minus button takes 0 to 48, the amount 64 to 222, the plus
    // button 230 to 278 and the maximum button 286 to 358.
    bet->Label = ScreenKit::AddLabel(*betPanel, "Amount", {64.0f, 0.0f, GuessWidth - 32.0f - 200.0f, 56.0f},
                                     GuessText.WithSize(26).ShrinkingTo(14));
    AddGuessButton(*betPanel, "Decrease", {0.0f, 4.0f, 48.0f, 48.0f}, {}, "button", 28)
        ->OnClick.AddListener([bet] { bet->DecreaseBet(); });
    AddGuessButton(*betPanel, "Increase", {GuessWidth - 32.0f - 128.0f, 4.0f, 48.0f, 48.0f}, {}, "button", 28)
        ->OnClick.AddListener([bet] { bet->IncreaseBet(); });
    AddGuessButton(*betPanel, "Maximize", {GuessWidth - 32.0f - 72.0f, 4.0f, 72.0f, 48.0f},
                   "GUI/GuessCardMax", "button", 18)
        ->OnClick.AddListener([bet] { bet->MaximizeBet(); });
    // The signs are set directly since they need no translation. The path relies on the button
    // names given above and on the caption child being called "Label", and the result is used at
    // once, so a rename has to be made here too.
    betPanel->Find("Decrease/Label")->GetComponent<Text>()->SetText("-");
    betPanel->Find("Increase/Label")->GetComponent<Text>()->SetText("+");

    GameObject* betInfoPanel = root.CreateChild("BetInfo");
    ScreenKit::PlaceTopLeft(*betInfoPanel, 16.0f, 432.0f, GuessWidth - 32.0f, 32.0f);
    auto* betInfo = betInfoPanel->AddComponent<GuessCardBetInfoBehaviour>();
    const float half = (GuessWidth - 32.0f) / 2.0f;
    betInfo->BetLabel =
        ScreenKit::AddLabel(*betInfoPanel, "Bet", {0.0f, 0.0f, half, 32.0f}, GuessText.WithSize(18));
    betInfo->RewardLabel =
        ScreenKit::AddLabel(*betInfoPanel, "Reward", {half, 0.0f, half, 32.0f}, GuessText.WithSize(18));

    // Added before the start and colour buttons because their callbacks capture it. The fields
    // that point to those later panels are filled in once the panels exist.
    auto* play = root.AddComponent<GuessCardPlayBehaviour>();
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
    play->DeckView = deck;
    play->DeckInfo = deckInfo;
    play->BetViews = {bet};
    play->BetInfos = {betInfo};
    play->ColorIndicator = indicator;

    GameObject* startPanel = root.CreateChild("StartPanel");
    ScreenKit::PlaceTopLeft(*startPanel, 40.0f, 490.0f, GuessWidth - 80.0f, 72.0f);
    auto* start = AddGuessButton(*startPanel, "Start", {0.0f, 0.0f, GuessWidth - 80.0f, 72.0f},
                                 "GUI/GuessCardStart", "button_video", 26);
    // The start button launches through this component instead of a plain click listener. The
    // guard on the same object gets it as Launcher, and its OnActivated callback then begins the
    // round.
    auto* video = Ads::RewardedVideoLaunchBehaviour::AddTo(*start, Ads::RewardedVideoLocation::None);
    auto* guard = start->GetGameObject().AddComponent<GuessCardResourcesGuardBehaviour>();
    guard->Launcher = video;
    guard->OnActivated = [play] { play->StartGame(); };
    Tutorial::TutorialMarkerBehaviour::AddTo(start->GetGameObject(), "Start", start,
                                             Tutorial::PointerLocation::Up);

    // Red or black, always there: before a start they only remind of it.
    GameObject* playPanel = root.CreateChild("PlayPanel");
    ScreenKit::PlaceTopLeft(*playPanel, 24.0f, 580.0f, GuessWidth - 48.0f, 80.0f);
    // (390 - 48 - 16) / 2 = 163 for each button. Black starts at 163 + 16 = 179 and ends at 342,
    // exactly the panel's width.
    const float button = (GuessWidth - 48.0f - 16.0f) / 2.0f;
    auto* red =
        AddGuessButton(*playPanel, "Red", {0.0f, 0.0f, button, 80.0f}, "GUI/GuessCardRed", "guess_red", 26);
    auto* black = AddGuessButton(*playPanel, "Black", {button + 16.0f, 0.0f, button, 80.0f},
                                 "GUI/GuessCardBlack", "guess_black", 26);
    red->OnClick.AddListener([play] { play->SelectRed(); });
    black->OnClick.AddListener([play] { play->SelectBlack(); });
    auto* animation = playPanel->AddComponent<GuessCardButtonsAnimationBehaviour>();
    // Red pulses first and black second. These are the buttons' own rectangles, so the captions
    // inside them move along.
    animation->First = &red->GetGameObject().GetRectTransform();
    animation->Second = &black->GetGameObject().GetRectTransform();
    auto* hint = playPanel->AddComponent<GuessCardHintBehaviour>();
    hint->Source = &playPanel->GetRectTransform();

    // PlayPanel is left null on purpose of the layout: the colour buttons are not hidden between
    // rounds, so there is no panel to switch.
    play->StartPanel = startPanel;
    play->ButtonsAnimation = animation;
    play->Hint = hint;
    // Whatever the currency, the reward flies out from the deck.
    play->CoinsSource = &deck->GetGameObject().GetRectTransform();
    play->StarsSource = &deck->GetGameObject().GetRectTransform();
    play->TicketsSource = &deck->GetGameObject().GetRectTransform();

    // Added after the components it points to. Game holds its default, Coins, until the next line,
    // so nothing may read it before then.
    auto* installer = root.AddComponent<GuessCardInstallerBehaviour>();
    installer->Game = game;
    installer->Play = play;
    installer->TopBar = topBar;
    installer->DeckInfo = deckInfo;
    installer->ColorIndicator = indicator;
    installer->Video = video;
    installer->ResourcesGuard = guard;
    installer->Hint = hint;
}

// Builds one dialog for all three games. The message label is left without text here, because the
// rules component fills it once it knows the game.
void BuildRulesDialog(GameObject& root) {
    constexpr float RulesWidth = 340.0f;
    GameView::DialogPresenterBehaviour* presenter =
        GameView::PanelParts::BuildRoot(root, {RulesWidth, 420.0f});
    ScreenKit::Translate(*GameView::PanelParts::AddTitle(root), "GUI/GuessCardRulesTitle");
    auto* rules = root.AddComponent<GuessCardRulesFormatterBehaviour>();
    rules->Label = GameView::PanelParts::AddMessage(root, 96.0f, 80.0f);
    auto* done = GameView::PanelParts::AddBottomButton(root, "Done", 0.2f, 0.8f, "button");
    ScreenKit::Translate(*GameView::PanelParts::AddCaption(done->GetGameObject(), 24), "GUI/Ok");
    // Closing goes through the presenter and does not destroy the panel directly.
    done->OnClick.AddListener([presenter] { presenter->Close(); });
}

}  // namespace

// Paths come from the same PathOf() as the layer factory's, so they are not spelled out here. A
// layer needs a lambda to fix its game type.
void GuessCardTemplates::Register(engine::Templates& templates) {
    using GameView::GameLayer;
    templates.Register(GameView::GameLayerFactory::PathOf(GameLayer::CoinsGuessCard),
                       [](GameObject& root) { BuildGuessCardLayer(root, Type::Coins); });
    templates.Register(GameView::GameLayerFactory::PathOf(GameLayer::TicketsGuessCard),
                       [](GameObject& root) { BuildGuessCardLayer(root, Type::Tickets); });
    templates.Register(GameView::GameLayerFactory::PathOf(GameLayer::StarsGuessCard),
                       [](GameObject& root) { BuildGuessCardLayer(root, Type::Stars); });
    // The dialog builder already has the required signature, so it is passed directly.
    templates.Register(std::string(Rules.Path), &BuildRulesDialog);
}

}  // namespace GuessCardMiniGame
