#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/Button.h"

namespace GameView {

// The dialog "GameOverConfirmation": yes calls back with true, no and close with false.
class GameOverConfirmationBehaviour final : public engine::Behaviour {
public:
    engine::widgets::Button* m_YesButton = nullptr;
    engine::widgets::Button* m_NoButton = nullptr;
    engine::widgets::Button* m_CloseButton = nullptr;

    void SetCallBack(std::function<void(bool)> callback) { m_CallBack = std::move(callback); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CallBack(bool yes);

    std::function<void(bool)> m_CallBack;
    std::vector<engine::Subscription> m_Listeners;
};

}  // namespace GameView
