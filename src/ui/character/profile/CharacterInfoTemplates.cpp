#include "ui/character/profile/CharacterInfoTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "ui/character/profile/CharacterInfoFormatterBehaviour.h"
#include "ui/character/profile/CharacterInfoProviderBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

namespace {

using T = CharacterInfoTemplates;

constexpr ScreenKit::TextStyle InfoText =
    ScreenKit::TextStyle{.Colour = {0x2B, 0x3A, 0x55, 0xFF}, .RaycastTarget = false};

// A line of the info: its pattern filled from every value the provider sends.
void AddLine(engine::GameObject& root, CharacterInfoProviderBehaviour& provider, std::string name,
             ScreenKit::Rect at, std::string_view format, const ScreenKit::TextStyle& style,
             std::string_view immortalFormat = {}) {
    engine::widgets::Text* label = ScreenKit::AddLabel(root, std::move(name), at, style);
    auto* formatter = label->GetGameObject().AddComponent<CharacterInfoFormatterBehaviour>();
    formatter->m_Format.m_LocalizationPattern = std::string(format);
    formatter->m_ImmortalCharacterFormat.m_LocalizationPattern = std::string(immortalFormat);
    ScreenKit::BindText(formatter->m_OnValueChanged, *label);
    provider.m_OnValueChanged.AddListener(
        label->GetGameObject().GetLifetime(),
        [formatter](const CharacterInfo& info) { formatter->UpdateText(info); });
}

void BuildInfo(engine::GameObject& root) {
    ScreenKit::PlaceTopLeft(root, 0.0f, 0.0f, T::Width, T::Height);
    auto* provider = root.AddComponent<CharacterInfoProviderBehaviour>();
    // A long name takes a second line and pushes the years down rather than under the calendar.
    auto* column = root.AddComponent<engine::widgets::VerticalLayoutGroup>();
    column->SetSpacing(4.0f);
    column->SetChildControlSize(true, true);
    column->SetChildForceExpand(true, false);
    AddLine(root, *provider, "Name", {}, T::NameFormat, InfoText.WithSize(24));
    AddLine(root, *provider, "YearsLeft", {}, T::YearsLeftFormat, InfoText.WithSize(18), T::ImmortalFormat);

    // An invisible surface over the years takes the tap; the rest of the info lets taps through
    // to what stands under it.
    engine::GameObject* years = root.FindChild("YearsLeft")->CreateChild("LifeTimeButton");
    ScreenKit::Stretch(*years);
    ScreenKit::Icon(*years)->SetColour({0, 0, 0, 0});
    auto* navigation = years->AddComponent<GameNavigatorConnectorBehaviour>();
    auto* button = years->AddComponent<engine::widgets::Button>();
    button->OnClick.AddListener(years->GetLifetime(), [navigation] { navigation->OpenLifeTimeStore(); });
    Tutorial::TutorialMarkerBehaviour::AddTo(*years, std::string(T::LifeTimeMarker), button,
                                             Tutorial::PointerLocation::Right);
}

}  // namespace

void CharacterInfoTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &BuildInfo);
}

}  // namespace GameView
