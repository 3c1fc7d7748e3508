/*
 * Connects ad, purchase, tutorial, game loop, save, session and clock callbacks to the offer
 * triggers. A listener takes what its event carries, such as a view count, an item name or a bonus
 * day, and hands it to its trigger, which looks up the offers and asks the activator. Callbacks
 * that an interface demands but a listener has no use for are left empty. Two listeners keep state
 * between events: one the years left, the other whether its last check ran on a synchronised
 * clock.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/items/ICategoryItemsProcessor.h"
#include "core/loop/GameLoop.h"
#include "core/welfare/LifeTime.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/IAdsViewHandler.h"
#include "frame/session/ISessionHandler.h"
#include "frame/session/SessionStatus.h"
#include "rewards/bonuses/daily/IDailyBonusHandler.h"
#include "shell/tutorial/ITutorialHandler.h"
#include "store/activation/IActivationHandler.h"
#include "store/offers/OfferTriggers.h"
#include "util/time/IServerTimeHandler.h"
#include "util/time/TimeInPause.h"

namespace OffersSystem {

// The small listeners that carry game events to the triggers. Events that come while the clock is
// not synchronised are lost, except for the restart, retention and pause triggers, which run
// again at the next synchronisation.

class OffersTriggerInterstitialHandler final : public Ads::IAdsViewHandler {
public:
    using Inject = di::Deps<AdsOfferTrigger>;
    explicit OffersTriggerInterstitialHandler(std::shared_ptr<AdsOfferTrigger> trigger)
        : m_Trigger(std::move(trigger)) {}
    void OnRewardedVideoView(const Ads::AdViewCounts&) override {}
    // The trigger looks for exactly this count, so an offer tied to view 5 is asked for at 5 and
    // not again at 6.
    void OnInterstitialView(const Ads::AdViewCounts& state) override {
        m_Trigger->CheckForInterstitial(state.InterstitialGameViewsCount);
    }

private:
    std::shared_ptr<AdsOfferTrigger> m_Trigger;
};

// Shares the trigger table with the interstitial listener; each reacts to one kind of view and
// ignores the other, so a view is not checked twice.
class OffersTriggerRewardedVideoHandler final : public Ads::IAdsViewHandler {
public:
    using Inject = di::Deps<AdsOfferTrigger>;
    explicit OffersTriggerRewardedVideoHandler(std::shared_ptr<AdsOfferTrigger> trigger)
        : m_Trigger(std::move(trigger)) {}
    void OnRewardedVideoView(const Ads::AdViewCounts& state) override {
        m_Trigger->CheckForRewardedVideo(state.RewardedVideoGameViewsCount);
    }
    void OnInterstitialView(const Ads::AdViewCounts&) override {}

private:
    std::shared_ptr<AdsOfferTrigger> m_Trigger;
};

// Every grant under the item's name, then under "AnyPurchase".
class OfferTriggerPurchaseHandler final : public StoreItemsActivation::IActivationHandler {
public:
    // Looked up in the same table as real item names, so an offer meant for whatever is bought is
    // registered under this text.
    static constexpr std::string_view AnyPurchase = "AnyPurchase";

    using Inject = di::Deps<ItemActivationOfferTrigger>;
    explicit OfferTriggerPurchaseHandler(std::shared_ptr<ItemActivationOfferTrigger> trigger)
        : m_Trigger(std::move(trigger)) {}
    void OnActivated(const StoreItems::Item& item) override {
        // The specific name goes first: if both lookups lead to offers with the same content, the
        // item's own offer takes it and the general one is then refused.
        m_Trigger->Check(item.Name());
        m_Trigger->Check(AnyPurchase);
    }

private:
    std::shared_ptr<ItemActivationOfferTrigger> m_Trigger;
};

// A job taken.
class OfferTriggerCoreItemsProcessor final : public GameCore::ICategoryItemsProcessor {
public:
    // There is no Inject list here because the category is a plain string that the creator must
    // supply; it is the category this processor reports to its owner.
    OfferTriggerCoreItemsProcessor(std::shared_ptr<ItemActivationOfferTrigger> trigger, std::string category)
        : m_Trigger(std::move(trigger)), m_Category(std::move(category)) {}
    void Activate(const GameCore::ItemPtr& item) override { m_Trigger->Check(item->Name()); }
    void Deactivate(const GameCore::ItemPtr&) override {}
    // Empty on purpose: an item that is restored, not newly activated, asks for no offer.
    void Restore(const GameCore::ItemPtr&) override {}
    const std::string& Category() const override { return m_Category; }

private:
    std::shared_ptr<ItemActivationOfferTrigger> m_Trigger;
    std::string m_Category;
};

class OffersTriggerTutorialHandler final : public Tutorial::ITutorialHandler {
public:
    using Inject = di::Deps<ItemActivationOfferTrigger>;
    explicit OffersTriggerTutorialHandler(std::shared_ptr<ItemActivationOfferTrigger> trigger)
        : m_Trigger(std::move(trigger)) {}
    void OnStageStarted(std::string_view) override {}
    void OnStepFinished(std::string_view, std::string_view) override {}
    // This callback brings the stage name, which serves as the item name in the trigger's table;
    // OnStageFinished brings none, so there is nothing to look up from it.
    void OnStageMarkedFinished(std::string_view stage) override { m_Trigger->Check(stage); }
    void OnStageFinished() override {}

private:
    std::shared_ptr<ItemActivationOfferTrigger> m_Trigger;
};

class OfferTriggerDailyBonusHandler final : public DailyBonus::IDailyBonusHandler {
public:
    using Inject = di::Deps<DailyBonusOfferTrigger>;
    explicit OfferTriggerDailyBonusHandler(std::shared_ptr<DailyBonusOfferTrigger> trigger)
        : m_Trigger(std::move(trigger)) {}
    // The day goes through unchanged, so it has to be the same 0-based index the trigger's table
    // was filled with.
    void OnActivated(std::uint32_t day) override { m_Trigger->Check(day); }

private:
    std::shared_ptr<DailyBonusOfferTrigger> m_Trigger;
};

// Keeps the years left of the last month start; tries the trigger when they fell since.
class LifeTimeOfferTriggerGameLoopComponent final : public GameCore::GameLoop::IComponent,
                                                    public SaveSystem::IPostSaveHandler {
public:
    using Inject = di::Deps<LifeTimeOfferTrigger, GameCore::LifeTime>;
    LifeTimeOfferTriggerGameLoopComponent(std::shared_ptr<LifeTimeOfferTrigger> trigger,
                                          std::shared_ptr<const GameCore::LifeTime> lifeTime)
        : m_Trigger(std::move(trigger)), m_LifeTime(std::move(lifeTime)) {}

    // Compares month start with month start, so a drop in the middle of a month is noticed at the
    // next one. With 40 stored and 39 now, the trigger gets (40, 39) and can tell which thresholds
    // were crossed.
    void NextDay(GameCore::Calendar& calendar) override {
        if (!calendar.IsBeginningOfMonth()) {
            return;
        }
        const std::uint32_t previous = m_YearsLeft;
        const std::uint32_t now = m_LifeTime->YearsLeft();
        // Stored even when the value rose, so that a later fall is measured from the higher
        // figure: 40, 42, 41 gives no check at 42 and then Check(42, 41).
        m_YearsLeft = now;
        if (now < previous) {
            m_Trigger->Check(previous, now);
        }
    }
    // Loading or restarting replaces the life being counted, so the figure is taken afresh;
    // otherwise the gap between the old game and the new one could pass for years lost.
    void OnLoaded() override { m_YearsLeft = m_LifeTime->YearsLeft(); }
    void OnRestarted() override { m_YearsLeft = m_LifeTime->YearsLeft(); }

private:
    std::shared_ptr<LifeTimeOfferTrigger> m_Trigger;
    std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
    // Zero until a load, restart or month start sets it. No unsigned value is below zero, so a
    // month start before that triggers nothing.
    std::uint32_t m_YearsLeft = 0;
};

class NextMonthOfferTriggerGameLoopComponent final : public GameCore::GameLoop::IComponent {
public:
    using Inject = di::Deps<NextMonthOfferTrigger>;
    explicit NextMonthOfferTriggerGameLoopComponent(std::shared_ptr<NextMonthOfferTrigger> trigger)
        : m_Trigger(std::move(trigger)) {}
    void NextDay(GameCore::Calendar& calendar) override {
        // Asks again at each month start, without remembering earlier attempts; whether an offer
        // may run again is left to the activator.
        if (calendar.IsBeginningOfMonth()) {
            m_Trigger->Check();
        }
    }

private:
    std::shared_ptr<NextMonthOfferTrigger> m_Trigger;
};

// A new session, or the first synchronisation after one that came before the clock.
class OffersTriggerSessionHandler final : public ProjectUtils::ISessionHandler,
                                          public TimeUtils::IServerTimeHandler {
public:
    using Inject = di::Deps<RetentionOfferTrigger, GamePointInfo>;
    OffersTriggerSessionHandler(std::shared_ptr<RetentionOfferTrigger> trigger,
                                std::shared_ptr<const GamePointInfo> info)
        : m_Trigger(std::move(trigger)), m_Info(std::move(info)) {}

    void OnResumeSession(ProjectUtils::SessionStatus status) override {
        // Resuming a session that does not count as new is ignored, since the number of sessions
        // matters to the retention entries.
        if (ProjectUtils::IsNewSession(status)) {
            Check();
        }
    }
    void OnPauseSession() override {}
    void OnSynced(std::int64_t) override {
        // Later synchronisations are skipped once a check has run on a synchronised clock, until a
        // new session's check sets the flag again.
        if (!m_Synced) {
            Check();
        }
    }
    void OnOutOfSync() override {}

private:
    void Check() {
        // The flag is taken after the attempt. Without a synchronised clock the activator refuses
        // the offers, the flag stays false, and the next OnSynced repeats the check.
        m_Trigger->Check(m_Info->GetCurrentPoint());
        m_Synced = m_Info->IsSynced();
    }

    std::shared_ptr<RetentionOfferTrigger> m_Trigger;
    std::shared_ptr<const GamePointInfo> m_Info;
    // Losing synchronisation does not clear this; Check is the one place that writes it.
    bool m_Synced = false;
};

class PauseOfferTriggerSessionHandler final : public ProjectUtils::ISessionHandler,
                                              public TimeUtils::IServerTimeHandler {
public:
    using Inject = di::Deps<PauseOfferTrigger, ProjectUtils::TimeInPause>;
    PauseOfferTriggerSessionHandler(std::shared_ptr<PauseOfferTrigger> trigger,
                                    std::shared_ptr<const ProjectUtils::TimeInPause> pause)
        : m_Trigger(std::move(trigger)), m_Pause(std::move(pause)) {}

    void OnResumeSession(ProjectUtils::SessionStatus) override {
        // Without an available pause length there is nothing to compare yet, and the attempt is
        // left to OnSynced.
        if (m_Pause->IsAvailable()) {
            m_Trigger->Check(m_Pause->Get());
        }
    }
    void OnPauseSession() override {}
    // Runs at each synchronisation, with no flag like the retention listener's, so the same pause
    // may be tried more than once.
    void OnSynced(std::int64_t) override { m_Trigger->Check(m_Pause->Get()); }
    void OnOutOfSync() override {}

private:
    std::shared_ptr<PauseOfferTrigger> m_Trigger;
    std::shared_ptr<const ProjectUtils::TimeInPause> m_Pause;
};

class RestartGameOfferTriggerSaveHandler final : public SaveSystem::IPostSaveHandler {
public:
    using Inject = di::Deps<RestartGameOffersTrigger>;
    explicit RestartGameOfferTriggerSaveHandler(std::shared_ptr<RestartGameOffersTrigger> trigger)
        : m_Trigger(std::move(trigger)) {}
    // Loading an existing save is not a new game, so the list is not tried from here.
    void OnLoaded() override {}
    void OnRestarted() override { m_Trigger->Check(); }

private:
    std::shared_ptr<RestartGameOffersTrigger> m_Trigger;
};

// Separate from the save listener but on the same trigger: a restart that came before the clock
// was ready gets its offers here.
class RestartGameOfferTriggerServerTimeHandler final : public TimeUtils::IServerTimeHandler {
public:
    using Inject = di::Deps<RestartGameOffersTrigger>;
    explicit RestartGameOfferTriggerServerTimeHandler(std::shared_ptr<RestartGameOffersTrigger> trigger)
        : m_Trigger(std::move(trigger)) {}
    // Not limited to the first synchronisation after a restart, so offers on this list are also
    // tried in the middle of a game.
    void OnSynced(std::int64_t) override { m_Trigger->Check(); }
    void OnOutOfSync() override {}

private:
    std::shared_ptr<RestartGameOffersTrigger> m_Trigger;
};

}  // namespace OffersSystem
