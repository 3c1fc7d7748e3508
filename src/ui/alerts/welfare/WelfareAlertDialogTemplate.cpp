/*
 * Builds the welfare warning panel and registers the builder under the template's path. The
 * builder lays out the title, the message and four stacked buttons, then adds the behaviours that
 * fill and drive them. Widgets come first because the behaviours are given pointers to them. The
 * message text and two of the captions are left to those behaviours, as they depend on the
 * player's welfare at the time.
 */
#include "ui/alerts/welfare/WelfareAlertDialogTemplate.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/loop/GamePauseBehaviour.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/ads/RewardedVideoMixedButtonBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "ui/alerts/welfare/WelfareAlertButtonsBehaviour.h"
#include "ui/alerts/welfare/WelfareAlertFormatterBehaviour.h"
#include "ui/alerts/welfare/WelfareAlertNavigatorBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

namespace {

using engine::GameObject;
using engine::widgets::Text;
using ScreenKit::Place;
using ScreenKit::Translate;

constexpr float PanelWidth = 340.0f;
constexpr float PanelHeight = 490.0f;
constexpr float ButtonHeight = 56.0f;

void BuildWelfareAlertPanel(GameObject& root) {
    DialogPresenterBehaviour* presenter = PanelParts::BuildRoot(root, {PanelWidth, PanelHeight});
    // The days stand while the warning is read: the welfare it warns of does not run out meanwhile.
    root.AddComponent<GamePauseBehaviour>();
    Translate(*PanelParts::AddTitle(root), "GUI/WelfareAlertTitle");

    Text* messageText = PanelParts::AddMessage(root, 290.0f, 80.0f);
    auto* formatter = messageText->GetGameObject().AddComponent<WelfareAlertFormatterBehaviour>();
    formatter->m_Type = WelfareAlertFormatterBehaviour::Type::Welfare;
    // Levels start at 1, so key index 0 serves level 1 and index 2 serves level 3. Level 0 has no
    // entry and shows empty text.
    for (std::size_t i = 0; i < std::size(WelfareAlertDialogTemplate::MessageKeys); ++i) {
        formatter->m_Messages.push_back(
            {std::string(WelfareAlertDialogTemplate::MessageKeys[i]), static_cast<std::uint32_t>(i + 1)});
    }
    // The formatter raises this event only in its Start, so the label has to be bound here, while
    // the panel is being built.
    ScreenKit::BindText(formatter->m_OnTextChanged, *messageText);

    // Full-width buttons stacked up from the panel's bottom, each with its caption: the video on top
    // (hidden without advertising), the endless offer, then the store, the close button last.
    struct Row {
        const char* Name;
        const char* Sprite;
        engine::widgets::Button* Button = nullptr;
        Text* Label = nullptr;
    };
    Row rows[] = {{"Video", "button_green"},
                  {"Infinite", "button"},
                  {"Store", "button"},
                  {"Close", "button_secondary"}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        GameObject* object = root.CreateChild(rows[i].Name);
        // Counts from the end so that the first row lands on top: Video gets 20 + 3 * 66 = 218 and
        // Close gets 20. The stack's upper edge is 218 + 56 = 274 of the panel's 490, and another
        // row would add 66.
        const float bottom = 20.0f + static_cast<float>(std::size(rows) - 1 - i) * (ButtonHeight + 10.0f);
        Place(*object, {0.0f, 0.0f}, {1.0f, 0.0f}, {24.0f, bottom}, {-24.0f, bottom + ButtonHeight});
        rows[i].Button = ScreenKit::Button(*object, rows[i].Sprite);
        rows[i].Label = PanelParts::AddCaption(*object, 22);
    }
    // The names bind by position, so a change in the order of rows must be repeated here, or the
    // captions and click handlers move to the wrong buttons.
    auto& [video, infinite, store, close] = rows;
    // Only these two captions are fixed. The video's and the endless offer's are set by
    // WelfareAlertButtonsBehaviour when it is enabled.
    Translate(*store.Label, "GUI/WelfareAlertStore");
    Translate(*close.Label, "GUI/Ok");

    // Its OnEnable skips pointers that are null, so the fields filled in below must be set before
    // it runs for the offers to work.
    auto* buttons = root.AddComponent<WelfareAlertButtonsBehaviour>();
    buttons->m_PresenterBehaviour = presenter;
    buttons->m_InfiniteButton = infinite.Button;
    buttons->m_InfiniteText = infinite.Label;

    // None is a starting value, which OnEnable replaces with the health or happiness location.
    auto* launch = Ads::RewardedVideoLaunchBehaviour::AddTo(*video.Button, Ads::RewardedVideoLocation::None);
    auto* mixed = video.Button->GetGameObject().AddComponent<Ads::RewardedVideoMixedButtonBehaviour>();
    mixed->m_Label = video.Label;
    buttons->m_VideoComponent = launch->GetComponent<Ads::RewardedVideoComponent>();
    buttons->m_VideoLaunchBehaviour = launch;
    buttons->m_MixedButtonBehaviour = mixed;

    auto* navigator = root.AddComponent<WelfareAlertNavigatorBehaviour>();
    // The listeners are tied to root's lifetime because they capture raw pointers to parts that
    // belong to the panel.
    store.Button->OnClick.AddListener(root.GetLifetime(), [navigator] { navigator->OpenStore(); });
    close.Button->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });
}

}  // namespace

void WelfareAlertDialogTemplate::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &BuildWelfareAlertPanel);
}

}  // namespace GameView
