#pragma once

#include <memory>
#include <string_view>

#include "devtools/diagnostics/DiagnosticCenterController.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/game/GameState.h"
#include "frame/objects/Injectable.h"
#include "util/localization/Localization.h"

namespace Diagnostics {

// The player's bug-report button: it shows once the scene has run 25 s and, after a tap that sent
// the report, stays hidden on this object. A report that could not be made says so on the button,
// which stays for another try.
class DiagnosticCenterSendFromSceneLauncherButton final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<DiagnosticCenterSendFromSceneLauncherButton> {
public:
    static constexpr float TimeOnSceneSec = 25.0f;
    static constexpr std::string_view LocalizationKey = "GUI/Bugreport";
    static constexpr std::string_view FailedLocalizationKey = "GUI/BugreportFailed";

    using Inject =
        di::Deps<di::Optional<DiagnosticCenterController>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<DiagnosticCenterController> controller,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Controller = std::move(controller);
        m_Localization = std::move(localization);
    }

    // Set with the screen.
    engine::widgets::Button* m_SendReport = nullptr;
    engine::widgets::Text* m_ButtonText = nullptr;

    bool WasClicked() const { return m_Clicked; }
    bool HasFailed() const { return m_Failed; }

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;

private:
    void Click();

    std::shared_ptr<DiagnosticCenterController> m_Controller;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    engine::Subscription m_Click;
    double m_LoadedAt = 0.0;
    bool m_Clicked = false;
    bool m_Failed = false;
};

// The tester's button on the development panel: there only in development mode, decided when it
// starts; its report gets a fingerprint of its own.
class DiagnosticCenterSendButtonDebugView final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<DiagnosticCenterSendButtonDebugView> {
public:
    using Inject = di::Deps<di::Optional<DiagnosticCenterController>, di::Optional<ProjectUtils::GameState>>;
    void Init(di::Optional<DiagnosticCenterController> controller,
              di::Optional<ProjectUtils::GameState> state) {
        m_Controller = std::move(controller);
        m_State = std::move(state);
    }

    // Set with the screen.
    engine::widgets::Button* m_SendReport = nullptr;

    // Whether the last report went; none before a tap.
    std::optional<bool> LastReportSent() const { return m_LastSent; }

protected:
    void Start() override;

private:
    std::shared_ptr<DiagnosticCenterController> m_Controller;
    std::shared_ptr<const ProjectUtils::GameState> m_State;
    engine::Subscription m_Click;
    std::optional<bool> m_LastSent;
};

}  // namespace Diagnostics
