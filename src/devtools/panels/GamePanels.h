/*
 * Declares the panel's behaviours for jobs and years, coins, businesses and the server clock's
 * label. The first three receive their services through Init, and their methods use those services
 * without waiting for them, so Init has to come before any call. Widgets are plain pointers filled
 * in from outside, and the code checks them for null before use. Tutorial progress and the
 * business manager are optional, and their absence turns the matching step into nothing.
 */
#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/money/Balance.h"
#include "devtools/panels/JobManager.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/model/BusinessManager.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "online/time/ServerTimeInfoBehaviour.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Development {

// Skips years and jumps to the next or the last job.
class DevelopmentGameCoreManagerBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<DevelopmentGameCoreManagerBehaviour> {
public:
    // What the last job opens, whose lessons would otherwise stand in the way.
    static constexpr std::array<std::string_view, 9> LastJobStages{
        "SlotsIntro",         "GuessCardCoinsIntro",  "GuessCardTicketsIntro",
        "TwoCardsCoinsIntro", "TwoCardsTicketsIntro", "Collection",
        "Collection3D",       "Collection3D.2",       "MetaStarCurrency"};

    using Inject = di::Deps<GameCoreManager, di::Optional<Tutorial::TutorialProgress>>;
    // The manager is required, as every method here calls it unchecked; the progress may be empty.
    void Init(std::shared_ptr<GameCoreManager> manager, di::Optional<Tutorial::TutorialProgress> progress) {
        m_GameCoreManager = std::move(manager);
        m_TutorialProgress = std::move(progress);
    }

    // Takes a signed count and ignores anything below 1.
    void SkipYears(int years);
    void ActivateNextJob();
    // Marks LastJobStages as passed first, then hands the jump to the manager.
    void ActivateLastJob();

private:
    std::shared_ptr<GameCoreManager> m_GameCoreManager;
    // Null when the game has no tutorial progress; only ActivateLastJob reads it.
    std::shared_ptr<Tutorial::TutorialProgress> m_TutorialProgress;
};

// Adds, resets or sets the coins.
class DevelopmentBalanceBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<DevelopmentBalanceBehaviour> {
public:
    // A double, as the amount is above the signed 64-bit limit of about 9.2e18.
    static constexpr double AddedCoins = 1e19;

    using Inject = di::Deps<GameCore::Balance, ProjectUtils::UpdateDispatcher>;
    // Both services are required: the coin methods use them without a check.
    void Init(std::shared_ptr<GameCore::Balance> balance,
              std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher) {
        m_Balance = std::move(balance);
        m_Dispatcher = std::move(dispatcher);
    }

    // Set with the screen.
    engine::widgets::Button* m_AddButton = nullptr;
    engine::widgets::Button* m_ResetButton = nullptr;
    engine::widgets::Button* m_SetButton = nullptr;
    // Without the field SetBalance does nothing, and the Set button's state is never updated from
    // here.
    engine::widgets::InputField* m_SetField = nullptr;

    // Each of the three coin methods posts to the dispatcher after its change; a new one that
    // changes the balance should do the same.
    void AddBalance();
    void ResetBalance();
    void SetBalance();
    // Lets the Set button be pressed only while the text passes TryParseText, so "0" or an empty
    // field disables it.
    void UpdateButtonActivity(const std::string& text);
    // A number above 0; none for anything else.
    static std::optional<double> TryParseText(std::string_view text);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<GameCore::Balance> m_Balance;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    // The four handles live from OnEnable to OnDisable. Their callbacks capture this, so they must
    // not outlive the behaviour.
    engine::Subscription m_Add;
    engine::Subscription m_Reset;
    engine::Subscription m_Set;
    engine::Subscription m_Changed;
};

// Gives every business for free.
class DevelopmentBusinessBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::Injectable<DevelopmentBusinessBehaviour> {
public:
    using Inject = di::Deps<di::Optional<BusinessSystem::BusinessManager>>;
    void Init(di::Optional<BusinessSystem::BusinessManager> manager) {
        m_BusinessManager = std::move(manager);
    }

    // Skips businesses that are already completed, so a second press leaves those alone.
    void OpenAllBusiness();

private:
    std::shared_ptr<BusinessSystem::BusinessManager> m_BusinessManager;
};

// Shows the server clock's state from the clock's own diagnostics beside it.
class DevelopmentServerTimeLabelBehaviour final : public engine::Behaviour {
public:
    // Either pointer may be null, and then Update leaves the label as it is.
    TimeUtils::ServerTimeInfoBehaviour* m_Info = nullptr;
    engine::widgets::Text* m_Label = nullptr;

protected:
    void Update(float deltaTime) override;
};

}  // namespace Development

#endif
