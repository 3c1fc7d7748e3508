/*
 * Runs the controls of the new-game screen: character choice, name field, keyboard lift and start
 * button. A choice goes from CharacterSelectionBehaviour to one SelectionAnimation per variant,
 * which moves its target and passes the opposite strength to BlackoutBehaviour. Controller reads
 * the name field and the selection, shows the matching start button and passes the result to its
 * delegate. The pointers between these parts are set from outside, and most uses check them for
 * null.
 */
#include "flow/newgame/NewGameBehaviours.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"

namespace NewGame {

namespace {

// Rounds to the nearest step: from 255 to 150 at t = 0.5 is 202.5, which becomes 203. Callers keep
// t in 0..1 so that the result fits a byte.
std::uint8_t Lerp(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(from) + t * (static_cast<float>(to) - from)));
}

}  // namespace

void BlackoutBehaviour::SetBlackout(float value01) {
    if (!m_Target) {
        return;
    }
    float t = std::clamp(value01, 0.0f, 1.0f);
    engine::Rgba colour{
        Lerp(m_NormalColor.R, m_BlackoutColor.R, t), Lerp(m_NormalColor.G, m_BlackoutColor.G, t),
        Lerp(m_NormalColor.B, m_BlackoutColor.B, t), Lerp(m_NormalColor.A, m_BlackoutColor.A, t)};
    // Each graphic found gets the same colour, which replaces any colour it had of its own.
    for (engine::widgets::Graphic* graphic : m_Target->GetComponentsInChildren<engine::widgets::Graphic>()) {
        graphic->SetColour(colour);
    }
}

void SelectionAnimation::SetSelected(bool selected) {
    // A running tween would go on calling Apply and undo the jump.
    m_Tween.Kill();
    Apply(selected ? 1.0f : 0.0f);
}

void SelectionAnimation::SelectAnimated(bool selected) {
    m_Tween.Kill();
    float target = selected ? 1.0f : 0.0f;
    float difference = std::abs(target - m_CurrentPosition);
    if (difference > std::numeric_limits<float>::denorm_min()) {
        // The time shrinks with the way left, so the speed stays even when a choice is reversed:
        // from 0.4 to 1 at 0.3 s takes 0.18 s.
        m_Tween = engine::tween::FloatTo(*this, &SelectionAnimation::GetCurrentPosition,
                                         &SelectionAnimation::Apply, target, m_Duration * difference);
    } else {
        // Already there, so no tween is needed, but the look is still applied to the target.
        Apply(target);
    }
}

void SelectionAnimation::OnDestroy() {
    // The tween works on this object and must not outlive it.
    m_Tween.Kill();
}

void SelectionAnimation::Apply(float position) {
    float t = std::clamp(position, 0.0f, 1.0f);
    if (m_Target) {
        float scale = m_NormalScale + t * (m_SelectedScale - m_NormalScale);
        m_Target->SetLocalScale({scale, scale});
        m_Target->SetAnchoredPosition({m_NormalPosition.X + t * (m_SelectedPosition.X - m_NormalPosition.X),
                                       m_NormalPosition.Y + t * (m_SelectedPosition.Y - m_NormalPosition.Y)});
    }
    if (m_Blackout) {
        // The scales run opposite ways: position 1 is selected, which is blackout 0.
        m_Blackout->SetBlackout(1.0f - position);
    }
    m_CurrentPosition = position;
}

void CharacterSelectionBehaviour::Start() {
    for (const Variant& variant : m_Variants) {
        if (variant.Animation) {
            variant.Animation->SetSelected(false);
        }
    }
}

// Hides the hint, finds the first variant with this model and then tells every animation its new
// state, so the former choice fades back while the new one comes forward.
void CharacterSelectionBehaviour::Select(const std::string& model) {
    if (m_SelectHands) {
        m_SelectHands->SetActive(false);
    }
    m_SelectedVariantIndex.reset();
    for (std::size_t i = 0; i < m_Variants.size(); ++i) {
        if (m_Variants[i].Model == model) {
            m_SelectedVariantIndex = static_cast<int>(i);
            break;
        }
    }
    for (std::size_t i = 0; i < m_Variants.size(); ++i) {
        if (m_Variants[i].Animation) {
            // An empty index equals no number, so an unknown model deselects every variant.
            m_Variants[i].Animation->SelectAnimated(m_SelectedVariantIndex == static_cast<int>(i));
        }
    }
}

std::optional<std::string> CharacterSelectionBehaviour::GetSelectedCharacterModel() const {
    if (!m_SelectedVariantIndex) {
        return std::nullopt;
    }
    return m_Variants[static_cast<std::size_t>(*m_SelectedVariantIndex)].Model;
}

void NameFieldBehaviour::Start() {
    if (m_Field && m_Delegate) {
        m_Field->SetCharacterLimit(static_cast<int>(m_Delegate->MaxLength()));
        // The suggestion is set before the subscription below, so it doesn't pass through
        // OnValueChanged here.
        m_Field->SetText(m_Delegate->SuggestVariant());
        m_FieldChanged =
            m_Field->OnValueChanged.Subscribe([this](const std::string& value) { OnValueChanged(value); });
    }
    // The cast gives null for a missing button or another kind of selectable, and then no click is
    // connected.
    if (auto* button = dynamic_cast<engine::widgets::Button*>(m_ClearButton)) {
        m_ClearClicked = button->OnClick.Subscribe([this] { Clear(); });
    }
    UpdateClearButton();
}

void NameFieldBehaviour::OnValueChanged(const std::string& value) {
    if (m_Validating) {
        return;
    }
    // Writing the validated text can raise the change event again. The flag makes that inner call
    // return at once instead of looping.
    m_Validating = true;
    m_Field->SetText(m_Delegate ? m_Delegate->Validate(value) : value);
    m_Validating = false;
    UpdateClearButton();
}

void NameFieldBehaviour::UpdateClearButton() {
    if (m_ClearButton && m_Field) {
        m_ClearButton->SetInteractable(!m_Field->GetText().empty());
    }
}

void NameFieldBehaviour::Clear() {
    if (m_Field) {
        m_Field->SetText(std::string());
    }
}

void KeyboardHandleBehaviour::OnEnable() {
    if (!m_Target) {
        return;
    }
    // Update acts on a change from this state, so enabling alone starts no movement.
    m_WasActive = IsKeyboardVisible();
    m_BaseY = m_Target->GetWorldPosition().Y;
}

void KeyboardHandleBehaviour::Update(float) {
    if (!m_Target) {
        return;
    }
    bool visible = IsKeyboardVisible();
    if (visible == m_WasActive) {
        return;
    }
    m_WasActive = visible;
    m_Tween.Kill();
    float target = visible ? m_Animation.Offset : 0.0f;
    // Share of the full way still to go. With an offset of 300 and the panel at 75, going down
    // gives 0.25 and a quarter of the duration. A zero offset would divide by zero.
    float span =
        m_Animation.Offset != 0.0f ? std::abs(target - m_Value) / std::abs(m_Animation.Offset) : 0.0f;
    m_Tween = engine::tween::FloatTo(
        *this, [](const KeyboardHandleBehaviour& self) { return self.m_Value; },
        [](KeyboardHandleBehaviour& self, float value) {
            self.m_Value = value;
            engine::Vector2 position = self.m_Target->GetWorldPosition();
            engine::RectTransform& rt = *self.m_Target;
            engine::Vector2 local = rt.GetAnchoredPosition();
            // Adds only the gap between the wanted and the present world height, so steps don't
            // pile up: base 200, lift 90 and present height 260 add 30.
            rt.SetAnchoredPosition({local.X, local.Y + (self.m_BaseY + value - position.Y)});
        },
        target, m_Animation.Duration * span);
}

void KeyboardHandleBehaviour::OnDisable() {
    m_Tween.Kill();
}

bool Controller::HasEnoughData() const {
    return m_NameField && !m_NameField->GetText().empty() && m_CharacterSelection &&
           m_CharacterSelection->GetSelectedCharacterModel().has_value();
}

void Controller::Start() {
    if (m_NameField) {
        m_NameField->SetText(m_Delegate ? m_Delegate->GenerateRandomName() : std::string());
    }
    if (m_TutorialToggle) {
        // Without a delegate the toggle is shown and switched on.
        TutorialState state = m_Delegate ? m_Delegate->GetTutorialState() : TutorialState::Preferred;
        m_TutorialToggle->GetGameObject().SetActive(state != TutorialState::Forced);
        // A forced tutorial hides the toggle but leaves it on, so StartGame still reads it as
        // wanted.
        m_TutorialToggle->SetIsOnWithoutNotify(state != TutorialState::Unwanted);
    }
    // Comes last because it depends on the name written above.
    UpdateAvailability();
}

void Controller::UpdateAvailability() {
    bool enough = HasEnoughData();
    if (m_EnabledState) {
        m_EnabledState->SetActive(enough);
    }
    if (m_DisabledState) {
        m_DisabledState->SetActive(!enough);
    }
}

void Controller::StartGame() {
    // The check also guards the dereferences below: it proves that the name field, the selection
    // and a chosen model exist.
    if (!HasEnoughData() || !m_Delegate) {
        return;
    }
    bool showTutorial = m_TutorialToggle && m_TutorialToggle->IsOn();
    m_Delegate->Start(m_NameField->GetText(), *m_CharacterSelection->GetSelectedCharacterModel(),
                      showTutorial);
}

}  // namespace NewGame
