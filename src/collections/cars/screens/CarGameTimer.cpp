/*
 * Shows the wait between two car card games and starts the next game when it ends. AddTo builds
 * the objects and fills in the public fields, Update notices a cooldown and starts the timer, and
 * Tick writes the time left until it reaches zero. The controller owns the cooldown; the timer
 * only asks it for the time that remains.
 */
#include "collections/cars/screens/CarGameTimer.h"

#include <utility>

#include "util/ui/kit/ScreenKit.h"
#include "values/Assert.h"

namespace GameCollection {

void CarsCollectionMiniGameTimerBehaviour::Init(
    std::shared_ptr<CarMiniGameController> controller,
    std::shared_ptr<const LocalizationUtils::Localization> localization) {
    m_Controller = std::move(controller);
    m_Localization = std::move(localization);
    DebugUtils::Assert::IsNotNull(m_Controller);
    DebugUtils::Assert::IsNotNull(m_Localization);
}

void CarsCollectionMiniGameTimerBehaviour::Awake() {
    m_Timer = GetGameObject().AddComponent<ProjectUtils::TimerBehaviour>();
    m_Timer->SetTimer([this] { return m_Controller->GetRemainCooldown(); },
                      [this](platform::TimeSpan remaining) { Tick(remaining); });
}

void CarsCollectionMiniGameTimerBehaviour::Update(float) {
    // The cooldown is polled each frame, so it is noticed whenever it begins. The IsStarted test
    // keeps a running timer from being started again on every frame.
    if (m_Controller->IsInCooldown() && !m_Timer->IsStarted()) {
        if (Target != nullptr) {
            Target->SetActive(true);
        }
        m_Timer->StartTimer();
    }
}

void CarsCollectionMiniGameTimerBehaviour::Tick(platform::TimeSpan remaining) {
    if (Label != nullptr) {
        // A text that cannot be formatted leaves the label empty.
        Label->SetText(
            m_Localization->Format(Format, {TextUtils::FormatArg(remaining)}).value_or(std::string()));
    }
    // The last tick writes its text too, then hides the panel before the next game is started.
    if (remaining <= platform::TimeSpan::zero()) {
        if (Target != nullptr) {
            Target->SetActive(false);
        }
        if (GameUI != nullptr) {
            GameUI->InvokeStartAction();
        }
    }
}

void CarsCollectionMiniGameTimerBehaviour::AddTo(engine::GameObject& layer) {
    engine::GameObject* holder = layer.CreateChild("CarGameTimer");
    ScreenKit::Stretch(*holder);
    auto* timer = holder->AddComponent<CarsCollectionMiniGameTimerBehaviour>();
    timer->GameUI = layer.GetComponent<MiniGames::Cards::UI::CardsGameUI>();
    engine::GameObject* target = holder->CreateChild("Wait");
    // Leaves a margin of 40 on both sides: 390 - 80 = 310 wide.
    constexpr float Width = 390.0f;
    ScreenKit::PlaceTopLeft(*target, 40.0f, 508.0f, Width - 80.0f, 44.0f);
    // Neither the background nor the label catches touches, so the panel does not block what lies
    // beneath it.
    ScreenKit::Icon(*target, "rounded_white")->SetRaycastTarget(false);
    timer->Label = ScreenKit::Label(
        *target, ScreenKit::TextStyle{.Colour = {0x3B, 0x2F, 0x2F, 0xFF}, .RaycastTarget = false}
                     .Centred()
                     .WithSize(20)
                     .WithWrap(false));
    // Hidden until Update finds a cooldown. Only this child is switched on and off; the holder
    // that carries the component stays active.
    target->SetActive(false);
    timer->Target = target;
}

}  // namespace GameCollection
