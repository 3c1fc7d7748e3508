#pragma once

#include <memory>
#include <string>
#include <utility>

#include "di/Deps.h"
#include "store/offers/OfferContentProvider.h"
#include "store/offers/OfferDispatcher.h"
#include "store/offers/OffersList.h"
#include "util/time/IServerTime.h"

namespace OffersSystem {

// The one place that decides whether an offer starts: triggers only ask it.
class OfferActivator {
public:
    using Inject = di::Deps<OffersList, ProjectUtils::IServerTime, OfferContentProvider, OfferDispatcher>;
    OfferActivator(std::shared_ptr<OffersList> offers, std::shared_ptr<const ProjectUtils::IServerTime> clock,
                   std::shared_ptr<const OfferContentProvider> contents,
                   std::shared_ptr<OfferDispatcher> dispatcher)
        : m_Offers(std::move(offers)),
          m_Clock(std::move(clock)),
          m_Contents(std::move(contents)),
          m_Dispatcher(std::move(dispatcher)) {}

    // Only on a synchronised clock, for an available offer whose content is not bought and is not
    // already shown by another running offer; counts the show and tells the handlers.
    void ActivateIfAvailable(const std::string& offerName);
    void ActivateIfAvailable(const OfferPtr& offer);
    // A saved offer after a load: its saved content until its saved end, with no condition, count
    // or handler. Nothing when it ran out on an available clock.
    void Resume(const std::string& offerName, const std::string& contentName, ServerDateTime endTime);
    // The developer tools: no clock, condition or same-content test.
    void ForceActivate(const std::string& offerName, bool invokeHandlers);

private:
    void Start(Offer& offer, OfferContentPtr content, bool invokeHandlers);

    std::shared_ptr<OffersList> m_Offers;
    std::shared_ptr<const ProjectUtils::IServerTime> m_Clock;
    std::shared_ptr<const OfferContentProvider> m_Contents;
    std::shared_ptr<OfferDispatcher> m_Dispatcher;
};

}  // namespace OffersSystem
