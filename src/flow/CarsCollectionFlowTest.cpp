#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsCollectionActivator.h"
#include "collections/cars/model/CollectionRequirementsResolver.h"
#include "collections/cars/status/BuyStatusManager.h"
#include "core/catalogue/JobLibrary.h"
#include "core/guards/Guard.h"
#include "core/requirements/ICarsCollection.h"
#include "currencies/stars/StarsItemsInfo.h"
#include "flow/testing/NewLifeTest.h"

namespace ProjectUtils {
namespace {

// The cars collection in a new life of the whole game: its table, its guards and the jobs, which
// require no car yet.
class CarsCollectionFlowTest : public Testing::NewLifeTest {};

TEST_F(CarsCollectionFlowTest, TheCollectionIsThereAndNoJobAsksForACar) {
    const auto cars = Resolve<GameCollection::CarsCollection>();
    EXPECT_EQ(cars->TotalItemsCount(), 20u);
    EXPECT_FALSE(cars->HasCollectedOrSoldItems());
    EXPECT_EQ(Resolve<GameCollection::ICarsCollection>()->TotalItemsCount(), 20u);

    const auto guard = Resolve<GameCore::Guard>();
    EXPECT_TRUE(guard->IsAvailable("Collection"));
    EXPECT_FALSE(guard->IsAvailable("HouseCollection"));
    EXPECT_FALSE(guard->IsAvailable("YachtCollection"));

    const auto stars = Resolve<MetaIntegration::StarsItemsInfo>();
    EXPECT_EQ(stars->GetStarsCount("CarsCollectionUpgrade1"),
              cars->GetItem("CarsCollectionUpgrade1")->Stars());
    EXPECT_EQ(stars->GetStarsCount("CarsCollection1"), 0u);

    const auto requirements = Resolve<GameCollection::CollectionRequirementsResolver>();
    for (const auto& job : *Resolve<CoreItems::JobLibrary>()) {
        EXPECT_EQ(requirements->GetRequiredItem(job->Name), nullptr) << job->Name;
    }
}

TEST_F(CarsCollectionFlowTest, ACarForTicketsIsOpenBeforeTheFirstJob) {
    const auto cars = Resolve<GameCollection::CarsCollection>();
    const auto status = Resolve<GameCollection::BuyStatusManager>();
    for (const auto& car : cars->Get2DCollection()) {
        EXPECT_TRUE(status->IsCollectingAvailable(*car)) << car->Name();
    }
    Resolve<GameCollection::CarsCollectionActivator>()->Collect("CarsCollection1",
                                                                GameCollection::Source::Tickets);
    EXPECT_TRUE(Resolve<GameCollection::ICarsCollection>()->IsCollected(0));
}

}  // namespace
}  // namespace ProjectUtils
