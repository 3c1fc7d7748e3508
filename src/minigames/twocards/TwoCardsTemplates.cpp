/*
 * Builds the object trees of the four two-cards layers and the coins reward dialog, and registers
 * a builder for each under its path. A small table holds what differs between the layers, and one
 * shared builder reads it. That builder creates the visible parts first and wires them afterwards:
 * the views get their labels and panels, then the initializer gets the views, the hints, the rules
 * and the pack. Registration just hands over callbacks, each of which fills the root it is given.
 */
#include "minigames/twocards/TwoCardsTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "minigames/hub/GamesNames.h"
#include "minigames/twocards/TwoCardsScreen.h"
#include "rewards/bonuses/view/CoinsRewardDialogBehaviour.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"
#include "shell/scene/layers/LayerRoot.h"
#include "shell/tasks/TasksQueuePresentOnEnterBehaviour.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace MiniGames::Cards {

namespace {

using engine::GameObject;
using engine::widgets::Text;
using GameView::GameLayer;

constexpr float LayerWidth = 390.0f;
constexpr engine::Rgba CardsInk{0x3B, 0x2F, 0x2F, 0xFF};
constexpr ScreenKit::TextStyle CardsLabel =
    ScreenKit::TextStyle{.Colour = CardsInk, .RaycastTarget = false}.Centred();
// A caption lies over its button, so with the raycast target on it would catch the press meant for
// the button.
constexpr ScreenKit::TextStyle OnCardsButton =
    ScreenKit::TextStyle{.Colour = {0xFF, 0xFF, 0xFF, 0xFF}, .RaycastTarget = false}.Centred();

// What sets one layer apart from the others. Game is a view, so it has to point at text that lives
// as long as the registered builders.
struct TwoCardsLayer {
    GameLayer Layer;
    std::string_view Game;
    Ads::RewardedVideoLocation Location;
    // The reward panel's game; the car game shows the car on its own screens.
    bool ShowsReward;
};

// One winning card and CardsOnTable - 1 losing ones: with 2 on the table that is 1 + 1, so the
// pack fills the table exactly. Both kinds share one back picture, so they look alike face down.
std::vector<PackCard> PackOf() {
    return {{{"Win", CardAction::Win, "TwoCards/Win", "Cards/Back"}, 1},
            {{"Lose", CardAction::Lose, "TwoCards/Lose", "Cards/Back"}, TwoCardsTemplates::CardsOnTable - 1}};
}

// Creates the concrete kind but returns the base pointer, so the caller can fill in any kind the
// same way.
template <class TInitializer>
UI::TwoCardInitializer* AddInitializer(GameObject& root) {
    return root.AddComponent<TInitializer>();
}

// The component's type decides the game, as each kind carries its own name. A name that passes
// none of the three tests gets the coins game, so a new game without a branch here would run as
// coins.
UI::TwoCardInitializer* AddInitializerFor(GameObject& root, std::string_view game) {
    if (game == GamesNames::TwoCardsTickets) {
        return AddInitializer<UI::TwoCardTicketsInitializer>(root);
    }
    if (game == GamesNames::TwoCardsStars) {
        return AddInitializer<UI::TwoCardStarsInitializer>(root);
    }
    if (game == GamesNames::TwoCardsCar) {
        return AddInitializer<UI::TwoCardCarInitializer>(root);
    }
    return AddInitializer<UI::TwoCardCoinsInitializer>(root);
}

// A hand under each card of the table, pointing up at it, hidden until a pick is due.
UI::TwoCardsHintsBehaviour* BuildTwoCardsHints(GameObject& root, const UI::CardDealerUI& dealer) {
    GameObject* holder = root.CreateChild("Hints");
    // The same rectangle as the Cards object, so a position inside the holder is also a position
    // over the cards.
    ScreenKit::PlaceTopLeft(*holder, 0.0f, 220.0f, LayerWidth, 280.0f);
    auto* hints = holder->AddComponent<UI::TwoCardsHintsBehaviour>();
    constexpr float HandSize = 56.0f;
    constexpr float Gap = 24.0f;
    // Width of the row, with no gap after the last card: 2 * (150 + 24) - 24 = 324. Gap has to
    // equal the spacing the dealer uses, or the hands stand beside their cards.
    const float total = TwoCardsTemplates::CardsOnTable * (dealer.CardWidth + Gap) - Gap;
    for (int i = 0; i < TwoCardsTemplates::CardsOnTable; ++i) {
        GameObject* hint = holder->CreateChild("Hint" + std::to_string(i + 1));
        // Centre of card i. The side margin is (390 - 324) / 2 = 33, so the first centre is 33 +
        // 75 = 108 and the second is 108 + 174 = 282.
        const float x = (LayerWidth - total) / 2.0f + dealer.CardWidth / 2.0f +
                        static_cast<float>(i) * (dealer.CardWidth + Gap);
        ScreenKit::PlaceTopLeft(*hint, x - HandSize / 2.0f, 280.0f - HandSize, HandSize, HandSize);
        // The picture sits on a child, so turning it leaves the placement of the hint untouched.
        GameObject* hand = hint->CreateChild("Hand");
        ScreenKit::Stretch(*hand);
        ScreenKit::Icon(*hand, "tutorial_hand")->SetRaycastTarget(false);
        hand->GetRectTransform().SetLocalRotation(90.0f);
        hint->SetActive(false);
        hints->Hints.push_back(hint);
    }
    return hints;
}

void BuildTwoCardsLayer(GameObject& root, const TwoCardsLayer& layer) {
    GameView::BuildLayerRoot(root);
    if (layer.Layer == GameLayer::CoinsTwoCards) {
        root.AddComponent<GameTasks::TasksQueuePresentOnEnterBehaviour>()->SetLocation(
            std::string(GameLayerName(layer.Layer)));
    }

    // Leaves 88 free on both sides (88 + 214 = 302, 390 - 302 = 88), which centres the title and
    // keeps it clear of the exit button ending at 84.
    ScreenKit::Translate(*ScreenKit::AddLabel(root, "Title", {88.0f, 16.0f, LayerWidth - 176.0f, 40.0f},
                                              CardsLabel.WithSize(26).ShrinkingTo(16)),
                         "GUI/" + std::string(layer.Game));
    auto* exit = ScreenKit::AddButton(root, "Exit", {12.0f, 18.0f, 72.0f, 36.0f}, "button");
    ScreenKit::Translate(*ScreenKit::AddCaption(*exit, OnCardsButton.WithSize(16)), "GUI/NavBack");
    // The connector sits on the button's own object, so the pointer captured below stays valid
    // while the button can be pressed.
    auto* navigation = exit->GetGameObject().AddComponent<GameView::GameNavigatorConnectorBehaviour>();
    exit->OnClick.AddListener([navigation] { navigation->OpenMainLayer(); });

    ScreenKit::Translate(*ScreenKit::AddLabel(root, "LevelCaption", {16.0f, 72.0f, LayerWidth - 32.0f, 28.0f},
                                              CardsLabel.WithSize(18)),
                         "GUI/CardsLevel");
    Text* level = ScreenKit::AddLabel(root, "Level", {16.0f, 100.0f, LayerWidth - 32.0f, 48.0f},
                                      CardsLabel.WithSize(40));

    if (layer.ShowsReward) {
        GameObject* rewardPanel = root.CreateChild("Reward");
        ScreenKit::PlaceTopLeft(*rewardPanel, 16.0f, 156.0f, LayerWidth - 32.0f, 40.0f);
        auto* reward = rewardPanel->AddComponent<UI::TwoCardsRewardPanelBehaviour>();
        reward->Game = std::string(layer.Game);
        reward->Label = ScreenKit::AddLabel(*rewardPanel, "Label", {0.0f, 0.0f, LayerWidth - 88.0f, 40.0f},
                                            CardsLabel.WithSize(24));
        reward->BoosterIndicator =
            &ScreenKit::AddIcon(*rewardPanel, "Booster", {LayerWidth - 80.0f, 0.0f, 40.0f, 40.0f},
                                "booster_badge")
                 ->GetGameObject();
        rewardPanel->AddComponent<GameView::ScreenUpdaterBehaviour>();
    }

    GameObject* cards = root.CreateChild("Cards");
    ScreenKit::PlaceTopLeft(*cards, 0.0f, 220.0f, LayerWidth, 280.0f);
    auto* dealer = cards->AddComponent<UI::CardDealerUI>();
    dealer->Container = cards;
    // Comes after the dealer because the hands are placed from its card width.
    UI::TwoCardsHintsBehaviour* hints = BuildTwoCardsHints(root, *dealer);

    GameObject* startPanel = root.CreateChild("StartPanel");
    ScreenKit::PlaceTopLeft(*startPanel, 40.0f, 560.0f, LayerWidth - 80.0f, 152.0f);
    auto* start =
        ScreenKit::AddButton(*startPanel, "Start", {0.0f, 0.0f, LayerWidth - 80.0f, 72.0f}, "button_video");
    auto* startLabel = ScreenKit::AddCaption(*start, OnCardsButton.WithSize(24));
    ScreenKit::Translate(*startLabel, "GUI/CardsStart");
    startLabel->GetGameObject().SetName("StartLabel");
    // A second caption on the same button, in the same place as the first. It starts hidden, or
    // the two texts would be drawn over each other.
    auto* againLabel =
        ScreenKit::AddLabel(start->GetGameObject(), "AgainLabel", {0.0f, 0.0f, LayerWidth - 80.0f, 72.0f},
                            OnCardsButton.WithSize(24));
    ScreenKit::Translate(*againLabel, "GUI/CardsAgain");
    againLabel->GetGameObject().SetActive(false);
    ScreenKit::Translate(*ScreenKit::AddLabel(*startPanel, "Hint", {0.0f, 80.0f, LayerWidth - 80.0f, 40.0f},
                                              CardsLabel.WithSize(16)),
                         "GUI/CardsHint");
    // The prize line belongs to the coins game alone. It starts at 122, just under the hint that
    // ends at 120, and ends at 150 inside the 152-high panel.
    if (layer.Game == GamesNames::TwoCardsCoins) {
        auto* prize = startPanel->AddComponent<UI::TwoCardsCoinsRewardLabelBehaviour>();
        prize->Label = ScreenKit::AddLabel(*startPanel, "Prize", {0.0f, 122.0f, LayerWidth - 80.0f, 28.0f},
                                           CardsLabel.WithSize(16));
        prize->TextFormat.m_LocalizationPattern = "GUI/CardsCoinsPrize";
    }

    auto* gameUI = root.AddComponent<UI::CardsGameUI>();
    gameUI->LevelText = level;
    gameUI->StartPanel = startPanel;
    gameUI->StartControl = Ads::RewardedVideoLaunchBehaviour::AddTo(*start, layer.Location);
    if (layer.Layer == GameLayer::CoinsTwoCards) {
        // The coins game's lesson points at its start.
        Tutorial::TutorialMarkerBehaviour::AddTo(start->GetGameObject(), "TwoCoinsStart", start,
                                                 Tutorial::PointerLocation::Up);
    }
    gameUI->StartLabel = &startLabel->GetGameObject();
    gameUI->AgainLabel = &againLabel->GetGameObject();

    // Comes last because it refers to the parts built above. They are set after the component is
    // added, so nothing in it may rely on them before this block ends.
    auto* initializer = AddInitializerFor(root, layer.Game);
    initializer->GameUI = gameUI;
    initializer->DealerUI = dealer;
    initializer->Hints = hints;
    // The rules and PackOf both take the table size from CardsOnTable. Change that constant rather
    // than one of the two, or pack and table no longer match.
    initializer->Rules = GameRules{TwoCardsTemplates::RoundsToWin, 1, TwoCardsTemplates::CardsOnTable};
    initializer->PackCards = PackOf();
    initializer->EnableCheatCondition = true;
}

void BuildRewardCoinsDialog(GameObject& root) {
    constexpr float DialogWidth = 340.0f;
    GameView::DialogPresenterBehaviour* presenter =
        GameView::PanelParts::BuildRoot(root, {DialogWidth, 360.0f});
    ScreenKit::Translate(*GameView::PanelParts::AddTitle(root), "GUI/CardsRewardTitle");
    auto* dialog = root.AddComponent<GameView::CoinsRewardDialogBehaviour>();
    // (340 - 96) / 2 = 122 centres the icon, which ends at 172, 8 above the reward text.
    dialog->m_Icon = ScreenKit::AddIcon(root, "Icon", {(DialogWidth - 96.0f) / 2.0f, 76.0f, 96.0f, 96.0f},
                                        "Icons/Premium/Coins1");
    dialog->m_Label = ScreenKit::AddLabel(root, "Reward", {16.0f, 180.0f, DialogWidth - 32.0f, 48.0f},
                                          GameView::PanelParts::PanelText.WithSize(32));
    dialog->m_TextFormat.m_LocalizationPattern = "GUI/CardsRewardCoins";
    auto* take = GameView::PanelParts::AddBottomButton(root, "Take", 0.2f, 0.8f, "button");
    ScreenKit::Translate(*GameView::PanelParts::AddCaption(take->GetGameObject(), 24), "GUI/Ok");
    take->OnClick.AddListener([presenter] { presenter->Close(); });
}

}  // namespace

void TwoCardsTemplates::Register(engine::Templates& templates) {
    const TwoCardsLayer layers[] = {
        {GameLayer::CoinsTwoCards, GamesNames::TwoCardsCoins, Ads::RewardedVideoLocation::TwoCardsCoins,
         true},
        {GameLayer::TicketsTwoCards, GamesNames::TwoCardsTickets, Ads::RewardedVideoLocation::TwoCardsTickets,
         true},
        {GameLayer::StarsTwoCards, GamesNames::TwoCardsStars, Ads::RewardedVideoLocation::TwoCardsStars,
         true},
        {GameLayer::CarTwoCards, GamesNames::TwoCardsCar, Ads::RewardedVideoLocation::TwoCardsCar, false},
    };
    for (const TwoCardsLayer& layer : layers) {
        // The layer is captured by copy: the array is local to this method, so a reference would
        // dangle once Register has returned.
        templates.Register(GameView::GameLayerFactory::PathOf(layer.Layer),
                           [layer](GameObject& root) { BuildTwoCardsLayer(root, layer); });
    }
    templates.Register(std::string(RewardCoins.Path), &BuildRewardCoinsDialog);
}

}  // namespace MiniGames::Cards
