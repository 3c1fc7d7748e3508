#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "collections/cars/model/CarsCollectionActivator.h"
#include "collections/wishes/model/Wishes.h"
#include "economy/model/BusinessDispatcher.h"
#include "flow/testing/NewLifeTest.h"
#include "store/offers/OfferTriggers.h"
#include "tutorial/items/ItemsTutorialController.h"
#include "tutorial/stages/TutorialStarter.h"

namespace ProjectUtils {
namespace {

using LifeTeardownFlowTest = Testing::NewLifeTest;

// Dispatchers hold their handlers, and some handlers reach back to what feeds the dispatcher: the
// services where such rings could close go with the game instead of outliving it.
TEST_F(LifeTeardownFlowTest, NoServiceOfALifeOutlivesTheGame) {
    std::vector<std::pair<std::string, std::weak_ptr<const void>>> watched{
        {"BusinessDispatcher", Resolve<BusinessSystem::BusinessDispatcher>()},
        {"CarsCollectionActivator", Resolve<GameCollection::CarsCollectionActivator>()},
        {"WishesActivator", Resolve<WishesSystem::WishesActivator>()},
        {"ItemActivationOfferTrigger", Resolve<OffersSystem::ItemActivationOfferTrigger>()},
        {"TutorialStarter", Resolve<Tutorial::TutorialStarter>()},
        {"ItemsTutorialController", Resolve<Tutorial::ItemsTutorialController>()},
    };
    Game.reset();
    for (const auto& [name, service] : watched) {
        EXPECT_TRUE(service.expired()) << name << " outlived the game";
    }
}

}  // namespace
}  // namespace ProjectUtils
