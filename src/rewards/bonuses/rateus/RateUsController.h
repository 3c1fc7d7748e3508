#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "frame/objects/Injectable.h"
#include "rewards/bonuses/rateus/RateUsStars.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "values/OpenAppStoreManager.h"

namespace DialogPanel::RateUs {

// The rating prompt: the invitation, the stars, then the store page for 4 or 5 stars or a word of
// thanks with a comment button for 1 to 3. Exit and comment close the dialog itself, so that the
// tasks queued behind it can start.
class RateUsController final : public engine::Behaviour, public ProjectUtils::Injectable<RateUsController> {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::OpenAppStoreManager>>;
    void Init(di::Optional<ProjectUtils::OpenAppStoreManager> store) { m_StoreManager = std::move(store); }

    engine::GameObject* RateUs1 = nullptr;
    engine::GameObject* RateUs2 = nullptr;
    engine::GameObject* RateUs3 = nullptr;
    engine::GameObject* RateUs4 = nullptr;
    RateUsStars* Stars = nullptr;
    std::vector<engine::widgets::Button*> TransitionToRateUs2Dialog;
    std::vector<engine::widgets::Button*> ExitRateUs;
    engine::widgets::Button* RateUsButton = nullptr;
    engine::widgets::Button* CommentButton = nullptr;
    GameView::DialogPresenterBehaviour* Presenter = nullptr;

    void RateUsNow();
    void OpenLeaveComment() { Exit(); }
    void Exit();
    void OpenStoreRateUs();

protected:
    void Awake() override { ShowOnly(RateUs1); }
    void Start() override;

private:
    void ShowOnly(engine::GameObject* panel);

    std::shared_ptr<ProjectUtils::OpenAppStoreManager> m_StoreManager;
};

}  // namespace DialogPanel::RateUs
