/*
 * Declares a button with two states drawn from the multiplier. UpdateView brings the holder and
 * the countdown in line with it, on enabling and on later updates, so a doubling granted while the
 * object was disabled shows once it is enabled. When the countdown reaches zero it hides the
 * holder and posts an update for the other views.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "meta/vizorado/VizoradoIncomeCalculator.h"
#include "shell/dialogs/DialogManager.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/TimerBehaviour.h"

// The x2 button: while the doubled income runs its holder counts down the time left; otherwise a
// press offers it.
class VizoradoMultiplierBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::IUpdateComponent,
                                          public ProjectUtils::Injectable<VizoradoMultiplierBehaviour> {
public:
    static constexpr std::string_view DialogName = "VizoradoMultiplier";

    using Inject = di::Deps<di::Optional<Vizorado::Multiplier>, di::Optional<ProjectUtils::UpdateDispatcher>,
                            di::Optional<GameView::DialogManager>>;
    void Init(di::Optional<Vizorado::Multiplier> multiplier,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher,
              di::Optional<GameView::DialogManager> dialogs) {
        m_Multiplier = std::move(multiplier);
        m_Dispatcher = std::move(dispatcher);
        m_Dialogs = std::move(dialogs);
    }

    engine::GameObject* TimerHolder = nullptr;
    engine::widgets::Text* TimerText = nullptr;

    // The flag is ignored, as this view switches its parts on and off and slides nothing.
    void UpdateView(bool) override;
    // Only opens the dialog; the multiplier is held as const and is not started from here.
    void Press();

protected:
    void Awake() override;
    void OnEnable() override { UpdateView(false); }

private:
    bool IsActive() const { return m_Multiplier && m_Multiplier->IsActive(); }
    void OnTick(platform::TimeSpan remaining);

    std::shared_ptr<const Vizorado::Multiplier> m_Multiplier;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
    // Null until Awake; UpdateView checks it, so an earlier call only switches the holder.
    ProjectUtils::TimerBehaviour* m_Countdown = nullptr;
};
