/*
 * Builds the hub's layer and its main-view button in code, as templates registered under their
 * paths. Both follow one pattern: a tappable root, an unlocked and a locked look as children, and
 * a behaviour that is handed both looks and switches between them. Labels and tutorial markers are
 * added to the same root, and the tap listener calls the behaviour's Activate. Positions inside a
 * card or button are measured from its top left corner, while Place works with anchors and offsets
 * whose y grows upwards.
 */
#include "minigames/hub/MiniGamesTemplates.h"

#include <iterator>
#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "minigames/hub/MiniGamesButtonBehaviour.h"
#include "minigames/hub/MiniGamesLayerButtonBehaviour.h"
#include "minigames/hub/MiniGamesUnlockMessageFormatterBehaviour.h"
#include "minigames/hub/UnlockMessageFormatter.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"
#include "shell/scene/layers/LayerRoot.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace MiniGames {

namespace {

using engine::GameObject;
using Game = MiniGamesButtonBehaviour::MiniGame;
using ScreenKit::Place;
using ScreenKit::Stretch;
using Templates = MiniGamesTemplates;

// The shared base of the texts here; callers change size, colour or wrap on top of it. Raycasts
// are off so that a text never takes the tap meant for the button under it.
constexpr ScreenKit::TextStyle CardText =
    ScreenKit::TextStyle{.Colour = Templates::Ink, .RaycastTarget = false}.Centred();

// A game's picture: the kind of game, with the currency it is played for beside it.
struct GameArt {
    // Both views are filled from string literals, so they stay valid after ArtOf returns.
    std::string_view Sprite;
    // Empty for a game without a currency badge, which Picture then leaves out.
    std::string_view Currency;
};

GameArt ArtOf(Game game) {
    switch (game) {
        case Game::Slots:
            return {"minigame_slots", {}};
        case Game::TwoCardsTickets:
            return {"minigame_two_cards", "ticket"};
        case Game::TwoCardsStars:
            return {"minigame_two_cards", "star"};
        case Game::TwoCardsCoins:
            return {"minigame_two_cards", "coin"};
        case Game::GuessCardCoins:
            return {"minigame_guess_card", "coin"};
        case Game::GuessCardTickets:
            return {"minigame_guess_card", "ticket"};
        case Game::GuessCardStars:
            return {"minigame_guess_card", "star"};
    }
    // Reached only by a value outside the cases above; the art is then empty in both fields.
    return {};
}

// A look stretched over its button that lets taps through: a panel of the sprite.
GameObject* Look(GameObject& button, const char* name, std::string_view sprite) {
    GameObject* look = button.CreateChild(name);
    Stretch(*look);
    ScreenKit::Icon(*look, sprite)->SetRaycastTarget(false);
    return look;
}

// Centres the icon in the given width, which the caller passes because the look is stretched and
// has no size of its own here. Size 60, top 10 and width 185 put the icon's left edge at 62.5.
void Picture(GameObject& look, GameArt art, float size, float top, float width) {
    ScreenKit::AddIcon(look, "Icon", {(width - size) / 2.0f, top, size, size}, art.Sprite)
        ->SetRaycastTarget(false);
    if (!art.Currency.empty()) {
        // The badge sits on the icon's lower right corner, level with its bottom, with 0.6 of its
        // width over the icon. For size 60, top 10 and width 185 it is 27 wide, at left 106.3 and
        // top 43.
        const float badge = size * 0.45f;
        ScreenKit::AddIcon(look, "Currency",
                           {(width + size) / 2.0f - badge * 0.6f, top + size - badge, badge, badge},
                           art.Currency)
            ->SetRaycastTarget(false);
    }
}

void LockBadge(GameObject& look, float size, float left, float top) {
    ScreenKit::AddIcon(look, "Lock", {left, top, size, size}, "item_locked")->SetRaycastTarget(false);
}

// The cards in reading order: each game's three currencies together, coins first.
constexpr Game CardsOrder[] = {Game::Slots,         Game::TwoCardsCoins,  Game::TwoCardsTickets,
                               Game::TwoCardsStars, Game::GuessCardCoins, Game::GuessCardTickets,
                               Game::GuessCardStars};

// Builds one card at its place in the grid. The game's settings name serves as the object's name,
// the key of the unlock message and the tutorial marker, so a renamed game changes all three.
void BuildCard(GameObject& grid, Game game, int index, float width) {
    const auto& settings = MiniGamesButtonBehaviour::SettingsOf(game);
    // Even indices go left and odd ones right, two to a row. Index 3 is column 1 of row 1, with
    // its top 166 below the grid's top: a card height of 156 and a gap of 10.
    const float column = static_cast<float>(index % 2);
    const float top = static_cast<float>(index / 2) * (Templates::CardHeight + Templates::CardGap);
    GameObject* card = grid.CreateChild(std::string(settings.Name));
    // Each card is anchored to its half of the grid's top edge and pulled in by half a gap on both
    // sides, so neighbours stand a full gap apart. Index 3 gets vertical offsets from -322 to
    // -166.
    Place(*card, {column * 0.5f, 1.0f}, {column * 0.5f + 0.5f, 1.0f},
          {Templates::CardGap / 2.0f, -top - Templates::CardHeight}, {-Templates::CardGap / 2.0f, -top});
    auto* button = ScreenKit::Button(*card, "minigame_card");

    GameObject* unlocked = Look(*card, "Unlocked", "minigame_open");
    Picture(*unlocked, ArtOf(game), 60.0f, 10.0f, width);
    GameObject* locked = Look(*card, "Locked", "minigame_locked");
    Picture(*locked, ArtOf(game), 52.0f, 12.0f, width);
    LockBadge(*locked, 28.0f, 10.0f, 10.0f);
    auto* message = locked->AddComponent<MiniGamesUnlockMessageFormatterBehaviour>();
    // A child of the locked look, so the message disappears with it when the game opens. It ends
    // at 154, just inside the card's height of 156.
    message->Label = ScreenKit::AddLabel(*locked, "Message", {8.0f, 108.0f, width - 16.0f, 46.0f},
                                         CardText.WithSize(12).WithColour(Templates::LockedInk));
    // Label is assigned first because Set writes the text at once if the formatter is already
    // there; otherwise the component's Start writes it.
    message->Set(settings.Name);

    auto* behaviour = card->AddComponent<MiniGamesButtonBehaviour>();
    behaviour->Game = game;
    // Up to two lines: the titles of the card games run long in some languages.
    behaviour->Label =
        ScreenKit::AddLabel(*card, "Label", {6.0f, 72.0f, width - 12.0f, 38.0f}, CardText.WithSize(14));
    // The behaviour switches these two looks, while the label above belongs to the card itself and
    // stays visible in both states.
    behaviour->LockedState = locked;
    behaviour->UnlockedState = unlocked;
    card->AddComponent<GameView::ScreenUpdaterBehaviour>();
    // The listener keeps a plain pointer, so the behaviour must last as long as the button; both
    // are components of the same card.
    button->OnClick.AddListener([behaviour] { behaviour->Activate(); });
    // The mini-game lessons point at a game's card by the game's name.
    Tutorial::TutorialMarkerBehaviour::AddTo(*card, std::string(settings.Name), button,
                                             Tutorial::PointerLocation::Up);
}

void BuildLayer(GameObject& root) {
    GameView::BuildLayerRoot(root);

    GameObject* title = root.CreateChild("Title");
    // Anchored to the top edge, the title takes the strip from 16 to 68 below it, which leaves 8
    // before the grid starts at 76.
    Place(*title, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -Templates::HeaderHeight + 8.0f}, {-16.0f, -16.0f});
    ScreenKit::Translate(*ScreenKit::Label(*title, CardText.WithSize(30)), Templates::TitleKey);

    GameObject* grid = root.CreateChild("Games");
    // The half gap at each side adds to the half gap inside each card, so the outer margin equals
    // the gap between columns.
    Place(*grid, {0.0f, 0.0f}, {1.0f, 1.0f}, {Templates::CardGap / 2.0f, 0.0f},
          {-Templates::CardGap / 2.0f, -Templates::HeaderHeight});
    // The cards are drawn for the layout's width of a phone.
    constexpr float CardWidth = (390.0f - 2.0f * Templates::CardGap) / 2.0f;
    // The position in CardsOrder is the position on the screen, so reordering that array is all it
    // takes to move a card.
    for (std::size_t i = 0; i < std::size(CardsOrder); ++i) {
        BuildCard(*grid, CardsOrder[i], static_cast<int>(i), CardWidth);
    }
}

void BuildButton(GameObject& root) {
    // Both anchors and the pivot are the lower left corner, so the position is the margin from
    // that corner and the size delta is the button's whole size.
    engine::RectTransform& rt = root.GetRectTransform();
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 0.0f});
    rt.SetPivot({0.0f, 0.0f});
    rt.SetAnchoredPosition({Templates::ButtonMargin, Templates::ButtonMargin});
    rt.SetSizeDelta({Templates::ButtonSize, Templates::ButtonSize});
    auto* button = ScreenKit::Button(root, "minigame_card");
    GameObject* unlocked = Look(root, "Unlocked", "minigame_open");
    Picture(*unlocked, {"minigame_slots", {}}, 48.0f, 6.0f, Templates::ButtonSize);
    GameObject* locked = Look(root, "Locked", "minigame_locked");
    Picture(*locked, {"minigame_slots", {}}, 44.0f, 8.0f, Templates::ButtonSize);
    // A badge of 24 placed 28 before the right edge leaves 4 on the right, the same as at the top.
    LockBadge(*locked, 24.0f, Templates::ButtonSize - 28.0f, 4.0f);
    ScreenKit::Translate(
        *ScreenKit::AddLabel(root, "Label", {1.0f, 56.0f, Templates::ButtonSize - 2.0f, 24.0f},
                             CardText.WithSize(12).WithWrap(false)),
        Templates::TitleKey);
    auto* behaviour = root.AddComponent<MiniGamesLayerButtonBehaviour>();
    behaviour->LockedState = locked;
    behaviour->UnlockedState = unlocked;
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
    button->OnClick.AddListener([behaviour] { behaviour->Activate(); });
    Tutorial::TutorialMarkerBehaviour::AddTo(root, std::string(Templates::TutorialMarker), button,
                                             Tutorial::PointerLocation::Right);
}

}  // namespace

// Only the builders are registered here. The layer's path comes from GameLayerFactory, so it can't
// drift from the path the factory uses for this layer.
void MiniGamesTemplates::Register(engine::Templates& templates) {
    templates.Register(GameView::GameLayerFactory::PathOf(GameView::GameLayer::MiniGames), &BuildLayer);
    templates.Register(std::string(ButtonPath), &BuildButton);
}

}  // namespace MiniGames
