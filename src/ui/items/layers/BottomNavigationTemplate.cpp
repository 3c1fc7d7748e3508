#include "ui/items/layers/BottomNavigationTemplate.h"

#include <algorithm>

#include "core/items/CategoryInfo.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "shell/guards/views/GuardedButton.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "ui/items/layers/LayersBackButtonBehaviour.h"
#include "ui/items/markers/views/MarkerTemplates.h"
#include "util/ui/kit/Placement.h"
#include "util/ui/kit/ScreenKit.h"
#include "util/ui/kit/TextStyle.h"

namespace GameView {

namespace {

using engine::GameObject;
using engine::widgets::Button;
using engine::widgets::Image;
using ScreenKit::Place;
using Connector = GameNavigatorConnectorBehaviour;

// White on the bar, on one line; taps go through to the button.
constexpr ScreenKit::TextStyle CaptionText =
    ScreenKit::TextStyle{
        .Size = 13, .Colour = {0xFF, 0xFF, 0xFF, 0xFF}, .Wrap = false, .RaycastTarget = false, .MinSize = 9}
        .Centred();

// The button's picture, centred at the top of the button.
void AddButtonIcon(GameObject& button, std::string_view sprite, float size, float fromTop) {
    GameObject* icon = button.CreateChild("Icon");
    Place(*icon, {0.5f, 1.0f}, {0.5f, 1.0f}, {-size / 2.0f, -fromTop - size}, {size / 2.0f, -fromTop});
    ScreenKit::Icon(*icon, sprite)->SetRaycastTarget(false);
}

// The button's translated caption along its bottom edge.
void AddButtonCaption(GameObject& button, std::string_view key) {
    GameObject* label = button.CreateChild("Label");
    Place(*label, {0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 2.0f}, {-2.0f, 18.0f});
    ScreenKit::Translate(*ScreenKit::Label(*label, CaptionText), key);
}

// A tap runs one navigator operation through the object's connector, for as long as the object
// lives.
template <class TOperation>
void ConnectTo(Button& control, TOperation operation) {
    GameObject& object = control.GetGameObject();
    auto* connector = object.AddComponent<Connector>();
    control.OnClick.AddListener(object.GetLifetime(), [connector, operation] { operation(*connector); });
}

// A guarded button opens its category only while the guard of its tag is open; while it is shut
// the button wears a lock and a tap explains the lock above the button.
void ConnectGuarded(Button& control, std::string_view category) {
    GameObject& object = control.GetGameObject();
    Image* lock = ScreenKit::Icon(*object.CreateChild("Lock"), "item_locked");
    lock->SetRaycastTarget(false);
    // In the top left corner: the top right one is the marker's.
    Place(lock->GetGameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {2.0f, -20.0f}, {20.0f, -2.0f});
    auto* connector = object.AddComponent<Connector>();
    GuardButton(control, std::string(category), lock->GetGameObject(), PopUpHintLocation::Up,
                [connector, category] { connector->OpenCategory(category); });
}

void BuildBar(GameObject& root) {
    ScreenKit::Stretch(root);
    ScreenKit::Icon(root)->SetColour(BottomNavigationTemplate::BackgroundColour);
    const auto& rows = BottomNavigationTemplate::Buttons();
    const float rowCount = static_cast<float>(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Rows run down from the top of the strip.
        const float top = 1.0f - static_cast<float>(r) / rowCount;
        const float bottom = 1.0f - static_cast<float>(r + 1) / rowCount;
        const auto& row = rows[r];
        for (std::size_t i = 0; i < row.size(); ++i) {
            const auto& entry = row[i];
            GameObject* button = root.CreateChild(std::string(entry.Name));
            const float from = static_cast<float>(i) / static_cast<float>(row.size());
            const float to = static_cast<float>(i + 1) / static_cast<float>(row.size());
            Place(*button, {from, bottom}, {to, top}, {3.0f, 3.0f}, {-3.0f, -3.0f});
            Button* control = ScreenKit::Button(*button, "nav_button");
            if (BottomNavigationTemplate::IsGuarded(entry.Name)) {
                ConnectGuarded(*control, entry.Name);
            } else {
                ConnectTo(*control, [category = entry.Name](Connector& connector) {
                    connector.OpenCategory(category);
                });
            }
            AddButtonIcon(*button, entry.Sprite, 26.0f, 3.0f);
            AddButtonCaption(*button, entry.LabelKey);
            Markers::MarkerTemplates::AddLayerMarker(*button, entry.Name, 16.0f);
            // The lessons and the idle hints point at a category by its name.
            Tutorial::TutorialMarkerBehaviour::AddTo(*button, std::string(entry.Name), control,
                                                     Tutorial::PointerLocation::Up);
        }
    }
}

void BuildBackButton(GameObject& root) {
    ScreenKit::Stretch(root);
    // In the lower left corner.
    constexpr float Size = BottomNavigationTemplate::BackButtonSize;
    constexpr float Margin = BottomNavigationTemplate::BackButtonMargin;
    GameObject* button = root.CreateChild("Button");
    Place(*button, {0.0f, 0.0f}, {0.0f, 0.0f}, {Margin, Margin}, {Margin + Size, Margin + Size});
    auto* back = ScreenKit::Button(*button, "nav_back_button");
    ConnectTo(*back, [](Connector& connector) { connector.OpenMainLayer(); });
    // The lessons close a layer with it.
    Tutorial::TutorialMarkerBehaviour::AddTo(*button, "Close", back, Tutorial::PointerLocation::Right);
    AddButtonIcon(*button, "nav_back", 28.0f, 6.0f);
    AddButtonCaption(*button, "GUI/NavBack");
    // The face is round: along its bottom edge a word like "Zurück" would run off it, so the
    // caption sits higher, where the face is wide enough.
    Place(*button->Find("Label"), {0.0f, 0.0f}, {1.0f, 0.0f},
          {BottomNavigationTemplate::BackCaptionInset, 11.0f},
          {-BottomNavigationTemplate::BackCaptionInset, 29.0f});
    button->SetActive(false);
    root.AddComponent<LayersBackButtonBehaviour>()->m_Button = button;
}

}  // namespace

const std::vector<std::vector<BottomNavigationTemplate::Entry>>& BottomNavigationTemplate::Buttons() {
    static const std::vector<std::vector<Entry>> buttons = [] {
        std::vector<std::vector<Entry>> rows;
        for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
            if (info.BarRow < 0) {
                continue;
            }
            const auto row = static_cast<std::size_t>(info.BarRow);
            const auto column = static_cast<std::size_t>(info.BarColumn);
            rows.resize(std::max(rows.size(), row + 1));
            rows[row].resize(std::max(rows[row].size(), column + 1));
            rows[row][column] =
                Entry{info.Name, info.Icon, std::string(LabelKeyPrefix) + std::string(info.Name)};
        }
        return rows;
    }();
    return buttons;
}

bool BottomNavigationTemplate::IsGuarded(std::string_view category) {
    using ItemsDefinition::ItemsCategory;
    // The welfare buttons have no guard: they are open from the first day.
    return category != ItemsCategory::Health && category != ItemsCategory::Happiness;
}

void BottomNavigationTemplate::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &BuildBar);
    templates.Register(std::string(BackPath), &BuildBackButton);
}

}  // namespace GameView
