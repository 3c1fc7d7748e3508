#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/GameObject.h"
#include "rewards/animation/AnimationLauncher.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/ITask.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksQueue.h"
#include "store/offers/Offer.h"
#include "store/offers/OfferTriggers.h"
#include "store/offers/OffersList.h"

namespace OffersSystem {

// Which dialog an offer opens, and opening it with the offer handed to its panel's components.
class OfferDialogManager {
public:
    static constexpr std::string_view DefaultDialogName = "Offer";

    explicit OfferDialogManager(std::shared_ptr<GameView::DialogManager> dialogs,
                                std::string defaultDialogName = std::string(DefaultDialogName));

    // By offer or group name; a later call for the same name replaces the earlier one.
    void SetDialogName(const std::string& offerName, std::string dialogName);
    // The name's own dialog, else its group's, else the default one.
    const std::string& GetDialogName(const Offer& offer) const;
    // The opened panel, or null when that dialog cannot be made.
    engine::GameObject* Open(const OfferPtr& offer);
    engine::GameObject* Open(std::string_view dialogName, const OfferPtr& offer);
    bool IsOpened() const { return m_Dialogs->IsOpened(); }

private:
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
    std::string m_DefaultDialogName;
    std::map<std::string, std::string, std::less<>> m_DialogNames;
};

// Shows one offer's dialog at the main screen's next calm point: when the player comes back to it
// or closes a dialog there, never during a reward's flight.
class OfferDialogTask final : public GameTasks::ITask {
public:
    OfferDialogTask(std::shared_ptr<OfferDialogManager> dialogs,
                    std::shared_ptr<const RewardSystem::AnimationLauncher> animations, OfferPtr offer)
        : m_Dialogs(std::move(dialogs)), m_Animations(std::move(animations)), m_Offer(std::move(offer)) {}

    int Priority() const override { return 0; }
    bool DoNotRemove() const override { return false; }
    bool IsReady(std::string_view location) override;
    // An offer that ran out meanwhile shows nothing, so the queue goes on at once.
    void Start(std::string_view location) override;
    bool IsCompleted() override { return !m_Dialogs->IsOpened(); }

    const OfferPtr& GetOffer() const { return m_Offer; }

private:
    std::shared_ptr<OfferDialogManager> m_Dialogs;
    std::shared_ptr<const RewardSystem::AnimationLauncher> m_Animations;
    OfferPtr m_Offer;
};

// Queues the dialog of every activated offer that asks for it.
class OfferDialogPerformer final : public IOfferHandler {
public:
    // The queue is looked up at each activation: it holds the location task, which leads back here.
    using QueueLookup = std::function<std::shared_ptr<GameTasks::TasksQueue>()>;

    OfferDialogPerformer(std::shared_ptr<OfferDialogManager> dialogs, QueueLookup queue,
                         std::shared_ptr<const RewardSystem::AnimationLauncher> animations,
                         std::shared_ptr<const OffersList> offers)
        : m_Dialogs(std::move(dialogs)),
          m_Queue(std::move(queue)),
          m_Animations(std::move(animations)),
          m_Offers(std::move(offers)) {}

    void OnActivated(const Offer& offer) override;

private:
    std::shared_ptr<OfferDialogManager> m_Dialogs;
    QueueLookup m_Queue;
    std::shared_ptr<const RewardSystem::AnimationLauncher> m_Animations;
    std::shared_ptr<const OffersList> m_Offers;
};

// Always queued: when the main screen reports a location with an offer ready for it, starts that
// offer and opens its dialog in the same step.
class LocationOffersTriggerTask final : public GameTasks::ITask {
public:
    using Inject = di::Deps<LocationOffersTrigger, OfferDialogManager>;
    LocationOffersTriggerTask(std::shared_ptr<LocationOffersTrigger> trigger,
                              std::shared_ptr<OfferDialogManager> dialogs)
        : m_Trigger(std::move(trigger)), m_Dialogs(std::move(dialogs)) {}

    int Priority() const override { return 0; }
    bool DoNotRemove() const override { return true; }
    bool IsReady(std::string_view location) override { return m_Trigger->IsReady(location); }
    void Start(std::string_view location) override;
    bool IsCompleted() override { return !m_Dialogs->IsOpened(); }

private:
    std::shared_ptr<LocationOffersTrigger> m_Trigger;
    std::shared_ptr<OfferDialogManager> m_Dialogs;
};

}  // namespace OffersSystem
