/*
 * Runs the cards game for one chosen car at a time and remembers a record for each car asked for.
 * InitGame chooses the car, the events handler passes on the start and end of its games, and the
 * reward processor collects the car chosen last. CarCardsData is shared with the cards game, so
 * the flags written here steer the next game. Records stay until Reset, which replaces them all
 * with the saved ones.
 */
#include "collections/cars/cards/CarMiniGameController.h"

#include <algorithm>

#include "collections/transfer/Transfer.h"
#include "minigames/hub/GamesNames.h"
#include "values/Assert.h"

namespace GameCollection {

CarMiniGameController::CarMiniGameController(std::shared_ptr<const CarMiniGameSettings> settings,
                                             std::shared_ptr<CarCardsData> data,
                                             std::shared_ptr<ProjectUtils::IServerTime> time)
    : m_Settings(std::move(settings)), m_GameData(std::move(data)), m_Time(std::move(time)) {
    DebugUtils::Assert::IsTrue(m_Settings && m_GameData && m_Time);
}

void CarMiniGameController::InitGame(const ItemPtr& reward) {
    if (!reward) {
        return;
    }
    // Choosing another car drops the game under way, while choosing the same car again keeps its
    // progress.
    if (m_GameData->CarName != reward->Name()) {
        m_GameData->Reset();
    }
    m_Reward = reward;
    // A plain pointer is enough: the records are held by unique_ptr, so growing the vector does
    // not move them. Only Reset destroys them, and it clears this pointer too.
    m_CurrentGame = &GetGame(reward->Name());
    m_GameData->CarName = reward->Name();
    // Taken before this game's attempt counts.
    m_GameData->IsNextGameWinning = m_CurrentGame->IsNextGameWinning();
    // IsAdWatched also marks a free game as already begun. The first call for a car raises its
    // count from 0 to 1, and a second call before the game ends leaves it at 1.
    if (!m_GameData->IsAdWatched && !m_CurrentGame->IsInCooldown()) {
        m_GameData->IsAdWatched = true;
        m_CurrentGame->ReportNewGame();
    }
}

// Asking for an unknown car adds a record with no attempts, which GetState then includes.
CarMiniGame& CarMiniGameController::GetGame(std::string_view itemName) {
    if (m_CurrentGame && m_CurrentGame->ItemName() == itemName) {
        return *m_CurrentGame;
    }
    const auto found = std::find_if(m_Games.begin(), m_Games.end(),
                                    [itemName](const auto& game) { return game->ItemName() == itemName; });
    if (found != m_Games.end()) {
        return **found;
    }
    m_Games.push_back(std::make_unique<CarMiniGame>(std::string(itemName), m_Settings, m_Time));
    return *m_Games.back();
}

void CarMiniGameController::OnGameStarted() {
    if (m_CurrentGame) {
        m_CurrentGame->ReportNewGame();
    }
}

void CarMiniGameController::OnGameFinished() {
    if (!m_CurrentGame) {
        return;
    }
    // The finished game is already in the count, so the wait matches the number of games played.
    m_CurrentGame->StartCooldown();
    // Worked out again because the count has risen since InitGame took the flag.
    m_GameData->IsNextGameWinning = m_CurrentGame->IsNextGameWinning();
}

platform::TimeSpan CarMiniGameController::GetCooldownDuration() const {
    return m_CurrentGame ? m_CurrentGame->GetCooldownDuration() : platform::TimeSpan::zero();
}

platform::TimeSpan CarMiniGameController::GetRemainCooldown() const {
    return m_CurrentGame ? m_CurrentGame->GetRemainCooldown() : platform::TimeSpan::zero();
}

void CarMiniGameController::ReduceCooldown(platform::TimeSpan duration) {
    if (m_CurrentGame) {
        m_CurrentGame->ReduceCooldown(duration);
    }
}

std::vector<CarMiniGameState> CarMiniGameController::GetState() const {
    std::vector<CarMiniGameState> states;
    states.reserve(m_Games.size());
    for (const auto& game : m_Games) {
        states.push_back(game->GetState());
    }
    return states;
}

void CarMiniGameController::Reset(const std::vector<CarMiniGameState>& items) {
    m_Games.clear();
    m_GameData->Reset();
    // Cleared separately because CarName is declared in the derived class, where the base Reset
    // cannot reach it.
    m_GameData->CarName.clear();
    m_CurrentGame = nullptr;
    m_Reward = nullptr;
    for (const CarMiniGameState& item : items) {
        auto game = std::make_unique<CarMiniGame>(item.ItemName, m_Settings, m_Time);
        game->Reset(item);
        // A later entry of the same car replaces the earlier one.
        const auto same = std::find_if(m_Games.begin(), m_Games.end(), [&item](const auto& held) {
            return held->ItemName() == item.ItemName;
        });
        // The replacement keeps the earlier place: entries A, B, A become the second A, then B.
        if (same != m_Games.end()) {
            *same = std::move(game);
        } else {
            m_Games.push_back(std::move(game));
        }
    }
}

// The event carries the name of the game it belongs to, so games other than TwoCardsCar must not
// touch the car's count or wait.
void CarMiniGameControllerCardsEventsHandler::OnGameStarted(std::string_view gameName) {
    if (gameName == MiniGames::GamesNames::TwoCardsCar) {
        m_Controller->OnGameStarted();
    }
}

void CarMiniGameControllerCardsEventsHandler::OnGameFinished(std::string_view gameName, bool) {
    if (gameName == MiniGames::GamesNames::TwoCardsCar) {
        m_Controller->OnGameFinished();
    }
}

std::uint32_t CarMiniGameInfo::GetMaxFailedAttemptsCount() const {
    std::uint32_t most = 0;
    for (const CarMiniGameState& state : m_Controller->GetState()) {
        const ItemPtr car = m_Collection->GetItem(state.ItemName);
        // Cars missing from the collection and cars no longer idle are passed over; if none remain
        // the result is 0.
        if (car && car->GetStatus() == Status::Idle) {
            most = std::max(most, state.AttemptsCount);
        }
    }
    return most;
}

RewardCarProcessor::RewardCarProcessor(di::Optional<Transfer> transfer,
                                       std::shared_ptr<CarMiniGameController> controller,
                                       std::shared_ptr<CarsCollectionActivator> activator,
                                       di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher)
    : m_Transfer(std::move(transfer)),
      m_Controller(std::move(controller)),
      m_Activator(std::move(activator)),
      m_UpdateDispatcher(std::move(updateDispatcher)) {}

void RewardCarProcessor::OnReward() {
    // This refers to the controller's own pointer, not a copy, so nothing set off by Collect may
    // choose another car or reset the controller before the name is read below.
    const ItemPtr& car = m_Controller->GetReward();
    // A second call finds the car collected and does nothing.
    if (!car || car->IsCollected()) {
        return;
    }
    m_Activator->Collect(car, Source::Reward);
    if (m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
    if (m_Transfer) {
        m_Transfer->Open2DCarsCollection(car->Name());
    }
}

}  // namespace GameCollection
