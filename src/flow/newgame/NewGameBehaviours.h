#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector2.h"
#include "engine/resources/Rgba.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Selectable.h"
#include "frame/objects/Injectable.h"

namespace NewGame {

// Tints every active graphic under its target between a normal and a darkened colour.
class BlackoutBehaviour final : public engine::Behaviour {
public:
    engine::GameObject* m_Target = nullptr;
    engine::Rgba m_NormalColor{255, 255, 255, 255};
    engine::Rgba m_BlackoutColor{150, 150, 150, 255};

    // 0: the normal colour, 1: the blackout colour.
    void SetBlackout(float value01);
};

// Moves and scales one character between its unselected (0) and selected (1) look.
class SelectionAnimation final : public engine::Behaviour {
public:
    float m_Duration = 0.3f;
    engine::Vector2 m_NormalPosition;
    engine::Vector2 m_SelectedPosition;
    float m_NormalScale = 1.0f;
    float m_SelectedScale = 1.2f;
    engine::RectTransform* m_Target = nullptr;
    BlackoutBehaviour* m_Blackout = nullptr;

    void SetSelected(bool selected);
    void SelectAnimated(bool selected);
    float GetCurrentPosition() const { return m_CurrentPosition; }
    bool IsAnimating() const { return m_Tween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void Apply(float position);

    float m_CurrentPosition = 0.0f;
    engine::tween::Tween m_Tween;
};

// The character buttons: one variant per model, the chosen one shown selected.
class CharacterSelectionBehaviour final : public engine::Behaviour {
public:
    static constexpr int NotFound = -1;

    struct Variant {
        std::string Model;
        SelectionAnimation* Animation = nullptr;
    };

    std::vector<Variant> m_Variants;
    // A hint shown until the first choice.
    engine::GameObject* m_SelectHands = nullptr;

    // A model no variant has clears the choice.
    void Select(const std::string& model);
    std::optional<std::string> GetSelectedCharacterModel() const;

protected:
    void Start() override;

private:
    std::optional<int> m_SelectedVariantIndex;
};

// The name field: a character limit, a suggested name and a clear button.
class NameFieldBehaviour final : public engine::Behaviour,
                                 public ProjectUtils::Injectable<NameFieldBehaviour> {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::uint32_t MaxLength() const = 0;
        virtual std::string SuggestVariant() = 0;
        virtual std::string Validate(const std::string& variant) = 0;
    };

    using Inject = di::Deps<di::Optional<IDelegate>>;
    void Init(di::Optional<IDelegate> delegate) { m_Delegate = std::move(delegate); }

    engine::widgets::InputField* m_Field = nullptr;
    engine::widgets::Selectable* m_ClearButton = nullptr;

    void Clear();

protected:
    void Start() override;

private:
    void OnValueChanged(const std::string& value);
    void UpdateClearButton();

    std::shared_ptr<IDelegate> m_Delegate;
    bool m_Validating = false;
    engine::Subscription m_FieldChanged;
    engine::Subscription m_ClearClicked;
};

// The bound answers for the name field.
class NameFieldDelegate final : public NameFieldBehaviour::IDelegate {
public:
    static constexpr std::uint32_t NameMaxLength = 20;
    static constexpr const char* DefaultName = "Alex";

    std::uint32_t MaxLength() const override { return NameMaxLength; }
    std::string SuggestVariant() override { return DefaultName; }
    std::string Validate(const std::string& variant) override { return variant; }
};

// Whether the on-screen keyboard is up. Nothing is bound on the desktop, which has none.
class IScreenKeyboard {
public:
    virtual ~IScreenKeyboard() = default;
    virtual bool IsVisible() const = 0;
};

// Moves a panel up while the on-screen keyboard is shown.
class KeyboardHandleBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<KeyboardHandleBehaviour> {
public:
    struct Animation {
        float Offset = 300.0f;
        float Duration = 0.25f;
    };

    using Inject = di::Deps<di::Optional<IScreenKeyboard>>;
    void Init(di::Optional<IScreenKeyboard> keyboard) { m_Keyboard = std::move(keyboard); }

    engine::RectTransform* m_Target = nullptr;
    Animation m_Animation;

protected:
    void OnEnable() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    bool IsKeyboardVisible() const { return m_Keyboard && m_Keyboard->IsVisible(); }

    std::shared_ptr<IScreenKeyboard> m_Keyboard;
    bool m_WasActive = false;
    float m_Value = 0.0f;
    float m_BaseY = 0.0f;
    engine::tween::Tween m_Tween;
};

// The new-game scene: a name, a character model and, from the second life on, the tutorial choice.
class Controller final : public engine::Behaviour, public ProjectUtils::Injectable<Controller> {
public:
    enum class TutorialState : std::int32_t { Forced = 0, Preferred = 1, Unwanted = 2 };

    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual TutorialState GetTutorialState() const = 0;
        virtual std::string GenerateRandomName() = 0;
        virtual void Start(const std::string& name, const std::string& model, bool showTutorial) = 0;
    };

    using Inject = di::Deps<di::Optional<IDelegate>>;
    void Init(di::Optional<IDelegate> delegate) { m_Delegate = std::move(delegate); }

    engine::GameObject* m_EnabledState = nullptr;
    engine::GameObject* m_DisabledState = nullptr;
    engine::widgets::InputField* m_NameField = nullptr;
    engine::widgets::Toggle* m_TutorialToggle = nullptr;
    CharacterSelectionBehaviour* m_CharacterSelection = nullptr;

    void UpdateAvailability();
    void StartGame();
    bool HasEnoughData() const;

protected:
    void Start() override;

private:
    std::shared_ptr<IDelegate> m_Delegate;
};

}  // namespace NewGame
