#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"
#include "flow/newgame/CharacterSelectionBehaviour.h"
#include "frame/objects/Injectable.h"

namespace NewGame {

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
