/*
 * Builds the hints' objects under a scene layer and ties them to the longer-lived launcher and
 * manager. Attach creates the controller and its hand, hands the controller to the launcher and
 * starts the clock last; Detach undoes only the launcher's link and destroys nothing.
 */
#include "tutorial/hints/HintsControllerClient.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "tutorial/hints/HintsLaunchBehaviour.h"
#include "tutorial/overlay/TutorialPointerBehaviour.h"
#include "util/ui/kit/Placement.h"
#include "values/Assert.h"

namespace Tutorial {

// The dispatchers aren't asserted, since SetDispatchers accepts null for either.
HintsControllerClient::HintsControllerClient(std::shared_ptr<HintsSequenceLauncher> launcher,
                                             std::shared_ptr<HintsLaunchManager> manager,
                                             std::shared_ptr<GameView::DialogEventsDispatcher> dialogs,
                                             std::shared_ptr<TutorialEventsDispatcher> tutorial)
    : m_Launcher(std::move(launcher)),
      m_Manager(std::move(manager)),
      m_Dialogs(std::move(dialogs)),
      m_Tutorial(std::move(tutorial)) {
    DebugUtils::Assert::IsNotNull(m_Launcher);
    DebugUtils::Assert::IsNotNull(m_Manager);
}

void HintsControllerClient::Attach(engine::GameObject& layer, const GameView::GameSceneObjects&) {
    engine::GameObject* root = layer.CreateChild(std::string(ObjectName));
    ScreenKit::Stretch(*root);
    auto* controller = root->AddComponent<HintsControllerBehaviour>();
    controller->Pointer = BuildTutorialPointer(*root, HandSize);
    controller->SetDispatchers(m_Dialogs, m_Tutorial);
    m_Launcher->SetController(controller);
    m_Controller = controller;
    // Adding the component starts no ticks while its manager is null. SetManager starts them, by
    // which time the launcher already has a controller complete with its hand.
    root->AddComponent<HintsLaunchBehaviour>()->SetManager(m_Manager);
}

void HintsControllerClient::Detach() {
    // A newer scene may have attached its own controller already.
    if (m_Launcher->GetController() == m_Controller) {
        m_Launcher->SetController(nullptr);
    }
    m_Controller = nullptr;
}

}  // namespace Tutorial
