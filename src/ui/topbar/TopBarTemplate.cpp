/*
 * Builds the top bar's object tree under a given root and wires each view to the provider that
 * feeds it. Build lays the two counters side by side in one half of the root's height and the two
 * bars in the other, then connects them through listeners that take a value and an animated flag.
 * The listeners capture plain component pointers, so each is added with the lifetime of the object
 * that holds its target. Child names tie the steps together: Build finds again, by path, the
 * "Value" and "Icon" objects that the helpers made.
 */
#include "ui/topbar/TopBarTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/scene/RewardAnimationIconsProviderBehaviour.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "ui/alerts/welfare/WelfareAlertAnimationBehaviour.h"
#include "ui/balances/BalanceProviderBehaviour.h"
#include "ui/balances/MetaBalanceProviderBehaviour.h"
#include "ui/items/payments/PaymentsPanelTemplate.h"
#include "ui/topbar/AnimatedBalanceLabelComponent.h"
#include "ui/topbar/AnimatedValueLabelComponent.h"
#include "ui/topbar/ProgressBarComponent.h"
#include "ui/topbar/ProgressBarImmortalBehaviour.h"
#include "ui/topbar/WelfareProviderBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameTopBar {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::widgets::Image;
using engine::widgets::Text;
using engine::widgets::VerticalAlignment;
using ScreenKit::Place;

// White on the bar, on one line; taps go through to the counters.
constexpr ScreenKit::TextStyle BarText{.Colour = {0xFF, 0xFF, 0xFF, 0xFF},
                                       .Vertical = VerticalAlignment::Middle,
                                       .Wrap = false,
                                       .RaycastTarget = false};

// The counters' and bars' icons: squares held by the middle of their left edge, which is where a
// warning pulse grows from.
constexpr Vector2 IconPoint{0.0f, 0.5f};

// Makes only the look of a counter; Build adds the label component and the provider. fromX and toX
// are fractions of the root's width, so 0 to 0.6 for the coins and 0.6 to 1 for the stars share
// the row without overlap.
GameObject* Counter(GameObject& root, const char* name, const std::string& sprite, float fromX, float toX) {
    GameObject* counter = root.CreateChild(name);
    Place(*counter, {fromX, 0.5f}, {toX, 1.0f}, {10.0f, 2.0f}, {-6.0f, -4.0f});
    GameObject* icon = counter->CreateChild("Icon");
    ScreenKit::PlaceAt(*icon, IconPoint, {0.0f, 0.0f}, {34.0f, 34.0f});
    // Like the text, the icon takes no taps, so it does not block the button that the coins
    // counter carries.
    ScreenKit::Icon(*icon, sprite)->SetRaycastTarget(false);
    GameObject* value = counter->CreateChild("Value");
    // The text starts 42 units in, past the 34-unit icon with a gap of 8.
    Place(*value, {0.0f, 0.0f}, {1.0f, 1.0f}, {42.0f, 0.0f}, {0.0f, 0.0f});
    // Pops grow from the middle of the text's left part.
    value->GetRectTransform().SetPivot({0.25f, 0.5f});
    ScreenKit::Label(*value, BarText.WithSize(26));
    return counter;
}

// Returns the component and not the object, because Build feeds the bar through Set. Both views of
// the track's middle, the percentage and the immortal sign, are made here, and one of them is
// shown at a time.
ProgressBarComponent* Bar(GameObject& root, const char* name, const std::string& sprite, engine::Rgba colour,
                          float fromX, float toX) {
    GameObject* group = root.CreateChild(name);
    Place(*group, {fromX, 0.0f}, {toX, 0.5f}, {10.0f, 6.0f}, {-6.0f, -2.0f});
    GameObject* icon = group->CreateChild("Icon");
    ScreenKit::PlaceAt(*icon, IconPoint, {0.0f, 0.0f}, {30.0f, 30.0f});
    ScreenKit::Icon(*icon, sprite)->SetRaycastTarget(false);

    GameObject* track = group->CreateChild("Bar");
    Place(*track, {0.0f, 0.0f}, {1.0f, 1.0f}, {38.0f, 6.0f}, {0.0f, -6.0f});
    Image* trackImage = ScreenKit::Icon(*track, "rounded_white");
    trackImage->SetColour(TopBarTemplate::TrackColour);
    trackImage->SetRaycastTarget(false);
    // A layer hangs on the track's left edge over its full height. Both x anchors are 0, so the
    // size delta's x is the layer's whole width, and the pivot at x 0 makes it grow to the right.
    // The width starts at 0 and stays so until the bar gets a value.
    auto barLayer = [&](const char* layerName, engine::Rgba layerColour) {
        GameObject* layer = track->CreateChild(layerName);
        engine::RectTransform& rt = layer->GetRectTransform();
        rt.SetAnchorMin({0.0f, 0.0f});
        rt.SetAnchorMax({0.0f, 1.0f});
        rt.SetPivot({0.0f, 0.5f});
        rt.SetSizeDelta({0.0f, 0.0f});
        Image* image = ScreenKit::Icon(*layer, "rounded_white");
        image->SetColour(layerColour);
        image->SetRaycastTarget(false);
        return &rt;
    };
    engine::RectTransform* back = barLayer("Back", TopBarTemplate::TrailColour);
    engine::RectTransform* front = barLayer("Front", colour);

    GameObject* label = track->CreateChild("Label");
    Place(*label, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Text* percents = ScreenKit::Label(*label, BarText.WithSize(18).Centred());

    GameObject* immortal = track->CreateChild("Immortal");
    Place(*immortal, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    ScreenKit::Label(*immortal, BarText.WithSize(20).Centred())->SetText("\u221E");
    // Hidden from the start, so the percentage shows until the booster turns out to be active.
    immortal->SetActive(false);

    // The component needs its two layers and its label before a value reaches it. Build connects
    // the welfare provider only after this function has returned, which keeps that order.
    auto* bar = group->AddComponent<ProgressBarComponent>();
    bar->m_frontBar = front;
    bar->m_backBar = back;
    bar->m_label = percents;
    auto* immortalView = group->AddComponent<ProgressBarImmortalBehaviour>();
    immortalView->m_EnableObject = immortal;
    immortalView->m_DisableObject = label;
    group->AddComponent<GameView::ScreenUpdaterBehaviour>();
    return bar;
}

// Each view is complete before its provider is connected, since the listeners capture the finished
// components.
void Build(GameObject& root) {
    Place(root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* background = root.AddComponent<Image>();
    background->SetColour(TopBarTemplate::BackgroundColour);
    background->SetRaycastTarget(false);

    GameObject* coins = Counter(root, "Coins", "coin", 0.0f, 0.6f);
    auto* coinsLabel = coins->AddComponent<AnimatedBalanceLabelComponent>();
    // The name must stay the one that Counter gives, as the result is used without a check.
    coinsLabel->m_label = coins->Find("Value")->GetComponent<Text>();
    auto* coinsProvider = coins->AddComponent<GameView::BalanceProviderBehaviour>();
    // The counter's object holds the label component and the provider alike, so its lifetime fits
    // both ends of the listener.
    coinsProvider->m_OnValueChanged.AddListener(
        coins->GetLifetime(),
        [coinsLabel](ProjectUtils::BigNumber value, bool animated) { coinsLabel->Set(value, animated); });
    // A tap on the coins shows where they come from and go each month.
    PaymentsView::PaymentsPanelTemplate::AddOpenButton(*coins);
    // The lesson on a month that costs more than it brings points there.
    Tutorial::TutorialMarkerBehaviour::AddTo(*coins, std::string(TopBarTemplate::BalanceInfoMarker),
                                             coins->GetComponent<engine::widgets::Button>(),
                                             Tutorial::PointerLocation::Bottom);
    // Their "+" at the right end opens the store at its coins.
    GameObject* more = coins->CreateChild("Store");
    // Held by the middle of its right edge, so the button stays at the counter's end whatever the
    // width.
    ScreenKit::PlaceAt(*more, {1.0f, 0.5f}, {0.0f, 0.0f}, {32.0f, 32.0f});
    engine::widgets::Button* store = ScreenKit::Button(*more, "button_green");
    ScreenKit::AddCaption(*store, BarText.WithSize(24).Centred())->SetText("+");
    auto* storeNavigation = more->AddComponent<GameView::GameNavigatorConnectorBehaviour>();
    // The navigation component sits on the button's own object, so the captured pointer and the
    // listener end together.
    store->OnClick.AddListener(more->GetLifetime(), [storeNavigation] { storeNavigation->OpenCoinsStore(); });

    GameObject* stars = Counter(root, "Stars", "star", 0.6f, 1.0f);
    auto* starsLabel = stars->AddComponent<AnimatedValueLabelComponent>();
    starsLabel->m_label = stars->Find("Value")->GetComponent<Text>();
    auto* starsProvider = stars->AddComponent<GameView::MetaBalanceProviderBehaviour>();
    starsProvider->m_OnValueChanged.AddListener(
        stars->GetLifetime(),
        [starsLabel](std::uint32_t value, bool animated) { starsLabel->Set(value, animated); });

    // Reward flights land on the counters' icons.
    for (GameObject* above = root.GetParent(); above != nullptr; above = above->GetParent()) {
        // The search starts at the root's parent and stops at the nearest provider, so the root
        // must already hang in its place when it is built. With no provider above, the icons are
        // not handed out and the rest of the bar is built all the same.
        if (auto* icons = above->GetComponent<GameView::RewardAnimationIconsProviderBehaviour>()) {
            icons->CoinsIcon = &coins->Find("Icon")->GetRectTransform();
            icons->StarsIcon = &stars->Find("Icon")->GetRectTransform();
            break;
        }
    }

    ProgressBarComponent* health = Bar(root, "Health", "heart", TopBarTemplate::HealthColour, 0.0f, 0.5f);
    ProgressBarComponent* happiness =
        Bar(root, "Happiness", "smile", TopBarTemplate::HappinessColour, 0.5f, 1.0f);
    // The icons pulse while their value is in a warning band.
    GameView::AddWelfareAlertIndicator(*root.Find("Health/Icon"), GameCore::WelfareType::Health);
    // The path joins the name passed to Bar and the "Icon" made inside it, so a change to either
    // has to be made here too.
    GameView::AddWelfareAlertIndicator(*root.Find("Happiness/Icon"), GameCore::WelfareType::Happiness);
    auto* welfare = root.AddComponent<GameView::WelfareProviderBehaviour>();
    // The provider is on the root and can outlive a bar. The listener therefore uses the bar's
    // lifetime and not the root's: once a bar is destroyed its listener is dropped, while the
    // other bar is still fed.
    welfare->m_OnHealthChanged.AddListener(
        health->GetGameObject().GetLifetime(),
        [health](float value, bool animated) { health->Set(value, animated); });
    welfare->m_OnHappinessChanged.AddListener(
        happiness->GetGameObject().GetLifetime(),
        [happiness](float value, bool animated) { happiness->Set(value, animated); });
}

}  // namespace

// Has to run before the template is created by its path, which is when Build receives the new
// root.
void TopBarTemplate::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &Build);
}

}  // namespace GameTopBar
