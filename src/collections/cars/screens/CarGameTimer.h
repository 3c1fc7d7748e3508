#pragma once

#include <memory>
#include <string>

#include "collections/cars/cards/CarMiniGameController.h"
#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "minigames/twocards/TwoCardsScreen.h"
#include "util/localization/Localization.h"
#include "util/views/TimerBehaviour.h"

namespace GameCollection {

// On the car cards game's layer: while the game played for a car waits after a loss, shows the
// time left; when it runs out the next game starts by itself.
class CarsCollectionMiniGameTimerBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<CarsCollectionMiniGameTimerBehaviour> {
public:
    static constexpr std::string_view Format = "GUI/CarNextGameIn";

    using Inject = di::Deps<CarMiniGameController, LocalizationUtils::Localization>;
    void Init(std::shared_ptr<CarMiniGameController> controller,
              std::shared_ptr<const LocalizationUtils::Localization> localization);

    // Set with the layer; the label may be absent.
    MiniGames::Cards::UI::CardsGameUI* GameUI = nullptr;
    engine::GameObject* Target = nullptr;
    engine::widgets::Text* Label = nullptr;

    // Puts the timer on the car game's layer, under its start panel.
    static void AddTo(engine::GameObject& layer);

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    void Tick(platform::TimeSpan remaining);

    std::shared_ptr<CarMiniGameController> m_Controller;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    ProjectUtils::TimerBehaviour* m_Timer = nullptr;
};

}  // namespace GameCollection
