#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "util/time/IServerTime.h"

namespace OffersSystem {

using ServerDateTime = ProjectUtils::ServerDateTime;
using TimeSpan = platform::TimeSpan;

// What an offer shows: one catalogue item, or a pair of them.
class IOfferContent {
public:
    virtual ~IOfferContent() = default;
    virtual const std::string& Name() const = 0;
    virtual bool IsBought() const = 0;
    virtual bool IsPartlyBought() const = 0;
    virtual bool ContainsNoAds() const = 0;
};

using OfferContentPtr = std::shared_ptr<const IOfferContent>;

// An offer's end on the server clock. A new timer has the earliest end, so it is not running.
class Timer {
public:
    explicit Timer(std::shared_ptr<const ProjectUtils::IServerTime> clock) : m_Clock(std::move(clock)) {}

    // The clock is available.
    void Run(TimeSpan duration) { m_EndTime = m_Clock->GetCurrentTime() + duration; }
    void Run(ServerDateTime endTime) { m_EndTime = endTime; }
    void Stop() { m_EndTime = ServerDateTime::min(); }
    bool IsSynced() const { return m_Clock->IsAvailable(); }
    bool IsActive() const { return m_Clock->GetCurrentTime() < m_EndTime; }
    TimeSpan GetRemainDuration() const {
        const ServerDateTime now = m_Clock->GetCurrentTime();
        return m_EndTime > now ? m_EndTime - now : TimeSpan::zero();
    }
    ServerDateTime EndTime() const { return m_EndTime; }

private:
    std::shared_ptr<const ProjectUtils::IServerTime> m_Clock;
    ServerDateTime m_EndTime = ServerDateTime::min();
};

// A named, timed showcase of one content. It runs while its timer runs; a timer that ran out stays
// with its content until the offer is activated again or deactivated.
class Offer {
public:
    using Condition = std::function<bool(const Offer&)>;

    // name is not empty, duration above zero.
    Offer(std::string name, TimeSpan duration, std::string group = {})
        : m_Name(std::move(name)), m_Group(std::move(group)), m_Duration(duration) {}

    const std::string& Name() const { return m_Name; }
    // Empty for none.
    const std::string& Group() const { return m_Group; }
    TimeSpan Duration() const { return m_Duration; }

    bool ShowInOffersList = true;
    bool ShowNotificationOnMain = true;
    bool DeactivateAfterPurchase = true;
    bool ShouldConfirmDeactivation = false;

    bool IsActive() const { return m_Timer && m_Timer->IsActive(); }
    // Not while it runs; then every condition in the order added, up to the first that fails.
    bool IsActivationAvailable() const {
        if (IsActive()) {
            return false;
        }
        for (const Condition& condition : m_Conditions) {
            if (!condition(*this)) {
                return false;
            }
        }
        return true;
    }
    void AddActivationCondition(Condition condition) { m_Conditions.push_back(std::move(condition)); }

    ServerDateTime GetDeactivationTime() const {
        return m_Timer ? m_Timer->EndTime() : ServerDateTime::min();
    }
    TimeSpan GetActivationRemainDuration() const {
        return m_Timer ? m_Timer->GetRemainDuration() : TimeSpan::zero();
    }

    void Activate(OfferContentPtr content, std::shared_ptr<Timer> timer) {
        m_Content = std::move(content);
        m_Timer = std::move(timer);
    }
    // At once and telling nobody.
    void Deactivate() {
        m_Content.reset();
        m_Timer.reset();
    }

    const OfferContentPtr& GetContent() const { return m_Content; }
    std::optional<std::string> GetContentName() const {
        return m_Content ? std::optional<std::string>(m_Content->Name()) : std::nullopt;
    }
    bool IsContentBought() const { return m_Content && m_Content->IsBought(); }
    bool ContainsNoAds() const { return m_Content && m_Content->ContainsNoAds(); }

private:
    std::string m_Name;
    std::string m_Group;
    TimeSpan m_Duration;
    std::vector<Condition> m_Conditions;
    OfferContentPtr m_Content;
    std::shared_ptr<Timer> m_Timer;
};

using OfferPtr = std::shared_ptr<Offer>;

// Told of every activation through the triggers; not of a resume after a load.
class IOfferHandler {
public:
    virtual ~IOfferHandler() = default;
    virtual void OnActivated(const Offer& offer) = 0;
};

}  // namespace OffersSystem
