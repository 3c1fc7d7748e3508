/*
 * Lets buttons reach the navigator through a component that holds a shared pointer to it. Methods
 * without parameters pass the matching navigator operation to one private helper, which tests the
 * pointer and makes the call; OpenCategory does the same by itself because it has an argument. The
 * pointer comes from Init or from SetNavigator, and the later of the two calls wins.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "shell/navigation/GameNavigator.h"

namespace GameView {

// The navigator's operations for buttons in templates. Each does nothing until the container has
// filled in the navigator.
class GameNavigatorConnectorBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<GameNavigatorConnectorBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameNavigator>>;
    // The navigator is declared as an optional dependency, so the component does not insist on
    // having one.
    void Init(di::Optional<GameNavigator> navigator) { m_Navigator = std::move(navigator); }
    // Sets the navigator without injection; passing null turns the methods back into no-ops.
    void SetNavigator(std::shared_ptr<GameNavigator> navigator) { m_Navigator = std::move(navigator); }

    void OpenCategory(std::string_view category) {
        // Tested here and not in Call, whose parameter accepts only operations without arguments.
        if (m_Navigator) {
            m_Navigator->OpenCategory(category);
        }
    }
    void OpenJobStore() { Call(&GameNavigator::OpenJobStore); }
    void OpenTransportStore() { Call(&GameNavigator::OpenTransportStore); }
    void OpenEducationStore() { Call(&GameNavigator::OpenEducationStore); }
    void OpenClothesStore() { Call(&GameNavigator::OpenClothesStore); }
    void OpenAccommodationStore() { Call(&GameNavigator::OpenAccommodationStore); }
    void OpenFoodStore() { Call(&GameNavigator::OpenFoodStore); }
    void OpenMaritalStore() { Call(&GameNavigator::OpenMaritalStore); }
    void OpenHealthStore() { Call(&GameNavigator::OpenHealthStore); }
    void OpenHappinessStore() { Call(&GameNavigator::OpenHappinessStore); }
    void OpenCoinsStore() { Call(&GameNavigator::OpenCoinsStore); }
    void OpenStarsStore() { Call(&GameNavigator::OpenStarsStore); }
    void OpenLifeTimeStore() { Call(&GameNavigator::OpenLifeTimeStore); }
    void OpenMainLayer() { Call(&GameNavigator::OpenMainLayer); }
    void OpenSlotsScene() { Call(&GameNavigator::OpenSlotsScene); }
    void OpenCardsScene() { Call(&GameNavigator::OpenCardsScene); }
    void OpenTicketsCardsScene() { Call(&GameNavigator::OpenTicketsCardsScene); }
    void OpenMiniGamesScene() { Call(&GameNavigator::OpenMiniGamesScene); }
    void OpenGoalsScene() { Call(&GameNavigator::OpenGoalsScene); }
    void OpenBusinessScene() { Call(&GameNavigator::OpenBusinessScene); }
    void OpenOffersScene() { Call(&GameNavigator::OpenOffersScene); }
    void OpenGuessCardScene() { Call(&GameNavigator::OpenGuessCardScene); }
    void OpenPetsScene() { Call(&GameNavigator::OpenPetsScene); }
    void OpenBankScene() { Call(&GameNavigator::OpenBankScene); }
    void OpenTicketsStore() { Call(&GameNavigator::OpenTicketsStore); }
    void OpenGuessCardStarsScene() { Call(&GameNavigator::OpenGuessCardStarsScene); }
    void OpenInfoScene() { Call(&GameNavigator::OpenInfoScene); }
    void OpenBestOffersStore() { Call(&GameNavigator::OpenBestOffersStore); }
    void OpenInvestmentsStore() { Call(&GameNavigator::OpenInvestmentsStore); }
    void OpenAgeScene() { Call(&GameNavigator::OpenAgeScene); }
    // Here and in the next method the name differs from the navigator's operation, so search for
    // both when tracing a button.
    void OpenCarsCollectionScene() { Call(&GameNavigator::OpenCarsCollection); }
    void OpenVizoradoLayer() { Call(&GameNavigator::OpenVizorado); }

private:
    // Taking a pointer to member lets one test cover all the forwarders above. The type fits
    // non-const void operations without parameters; one that takes a value needs a method like
    // OpenCategory. A call made while the pointer is empty is dropped, not kept for later.
    void Call(void (GameNavigator::*operation)()) {
        if (m_Navigator) {
            ((*m_Navigator).*operation)();
        }
    }

    // Shared ownership: the navigator stays alive at least as long as this component holds it.
    std::shared_ptr<GameNavigator> m_Navigator;
};

}  // namespace GameView
