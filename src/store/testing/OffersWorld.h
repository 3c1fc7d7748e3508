/*
 * Builds a container with the offers model on top of the store's test services, for tests that add
 * offers, activate items and look at what was reported. The constructor binds everything first and
 * resolves the main objects last. Grants end up in the shared journal, and activated offers in the
 * recorder.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "di/Container.h"
#include "frame/session/SessionsStatistics.h"
#include "store/activation/StoreItemsManager.h"
#include "store/install/StoreItemsActivatorInstaller.h"
#include "store/offers/OfferActivator.h"
#include "store/offers/OfferPurchaseHandler.h"
#include "store/offers/OffersHistory.h"
#include "store/testing/StoreWorld.h"
#include "util/time/RetentionInfo.h"
#include "util/time/testing/FakeServerTime.h"

namespace OffersSystem::Testing {

using namespace std::chrono_literals;

// Rows without a header, which LibraryOf puts in front: Name, Section, Reward, StoreID, Price. A
// quoted reward keeps its line break inside one cell, so NoAdsPack is a single row whose reward
// cell names both NoAds and Small.
inline constexpr const char* Catalogue =
    "Small,Coins,100,,0\n"
    "Big,,250,,0\n"
    "Named,,300,,0\n"
    "NoAds,NoAds,,noads,2.99\n"
    "NoAdsPack,Bundles,\"NoAds\nSmall\",noadspack,1.99\n"
    "Plain,,\"Small\nBig\",plain,1.99\n";

// Names every offer it is told of.
class Recorder final : public IOfferHandler {
public:
    void OnActivated(const Offer& offer) override { Names.push_back(offer.Name()); }
    std::vector<std::string> Names;
};

// The offers' model on the store's grant, with a server clock and a retention day the test drives.
struct Offers {
    // Shared with the recorders that BindBase creates, so a test reads here what the container's
    // services granted.
    std::shared_ptr<StoreItems::Testing::Journal> Log = std::make_shared<StoreItems::Testing::Journal>();
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    std::shared_ptr<Recorder> Handler = std::make_shared<Recorder>();
    di::Container Container;
    std::shared_ptr<OffersList> List;
    std::shared_ptr<OfferContentProvider> Contents;
    std::shared_ptr<OfferActivator> Activator;

    explicit Offers(const std::string& catalogue = Catalogue) {
        // The catalogue and the recorders go in first, as the later bindings stand on them.
        StoreItems::Testing::BindBase(Container, StoreItems::Testing::LibraryOf(catalogue), Log);
        Container.Bind<ProjectUtils::IServerTime>().FromInstance(Clock);
        Container.Bind<ProjectUtils::SessionsStatistics>().AsSingle();
        Container.Bind<ProjectUtils::RetentionInfo>().AsSingle();
        Container.Bind<OffersHistory>().AsSingle();
        Container.Bind<GamePointInfo>().AsSingle();
        StoreItemsActivation::StoreItemsActivatorInstaller().InstallBindings(Container);
        Container.Bind<OffersList>().AsSingle();
        Container.Bind<OfferContentProvider>().AsSingle();
        Container.Bind<IOfferHandler>().FromInstance(Handler);
        Container.Bind<OfferDispatcher>().AsSingle();
        Container.Bind<OfferActivator>().AsSingle();
        // Joins the store's activation handlers, which ties the activation of an item to the
        // offers.
        Container.Bind<StoreItemsActivation::IActivationHandler>().To<OfferPurchaseHandler>().AsSingle();
        // Comes after the last binding, so that whatever gets built here finds all it depends on.
        Container.ResolveNonLazy();
        List = Container.Resolve<OffersList>();
        Contents = Container.Resolve<OfferContentProvider>();
        Activator = Container.Resolve<OfferActivator>();
    }
    // With an empty content the offer is listed but nothing is set for it in the content provider,
    // which lets a test cover an offer without content. The offer is returned so that the test can
    // go on working with it.
    OfferPtr Add(const std::string& name, const std::string& content, TimeSpan duration = 30min) {
        auto offer = std::make_shared<Offer>(name, duration);
        List->AddOffer(offer);
        if (!content.empty()) {
            Contents->Set(name, content);
        }
        return offer;
    }
    // Goes straight to the manager by item name: no payment, dispatcher or keeper takes part, only
    // the activation.
    void Buy(const std::string& name) {
        Container.Resolve<StoreItemsActivation::StoreItemsManager>()->Activate(name);
    }
};

}  // namespace OffersSystem::Testing
