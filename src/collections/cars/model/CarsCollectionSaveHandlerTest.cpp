/*
 * Checks what the save handler writes, what it reads back and what it keeps at a restart. Statuses
 * are set straight on the items of a small collection that the fixture shares with the handler,
 * then go through SaveOf, LoadInto or Restart, and are compared as JSON or read back by car name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/cars/model/CarsCollectionSaveHandler.h"
#include "collections/cars/testing/CarsFixtures.h"

namespace GameCollection {
namespace {

using SaveSystem::Json;
using Testing::LoadInto;
using Testing::SaveOf;

class CarsCollectionSaveTest : public testing::Test {
protected:
    Status StatusOf(const std::string& name) const { return Collection->GetItem(name)->GetStatus(); }

    // Must stay above Handler, which is built from it: members are initialised in the order they
    // are declared.
    std::shared_ptr<CarsCollection> Collection = Testing::SmallCollection();
    CarsCollectionSaveHandler Handler{Collection};
};

TEST_F(CarsCollectionSaveTest, OnlyTheCarsThatAreNotIdleAreSavedInCollectionOrder) {
    // The upgrade is set before the base car, yet the expected list has the base car first, so the
    // order comes from the table and not from the calls.
    Collection->GetItem("CarsCollectionUpgrade1")->Set(Status::Sold);
    Collection->GetItem("CarsCollection1")->Set(Status::Collected);
    EXPECT_EQ(SaveOf(Handler), Json::parse(R"({"CarsCollection": {"Items": [
        {"Name": "CarsCollection1", "Status": "Collected"},
        {"Name": "CarsCollectionUpgrade1", "Status": "Sold"}]}})"));
}

TEST_F(CarsCollectionSaveTest, ALoadStartsFromIdleAndAppliesWhatItKnows) {
    const struct {
        const char* Record;
        Status First;
        Status Second;
        const char* Why;
    } cases[] = {
        {R"({"CarsCollection": {"Items": [{"Name": "CarsCollection1", "Status": "Collected"},
                                          {"Name": "CarsCollection2", "Status": "Sold"}]}})",
         Status::Collected, Status::Sold, "both statuses"},
        {R"({"CarsCollection": {"Items": [{"Name": "Retired", "Status": "Collected"},
                                          {"Name": "CarsCollection2", "Status": "Collected"}]}})",
         Status::Idle, Status::Collected, "a name the table no longer has is skipped"},
        {R"({"CarsCollection": {"Items": [{"Name": "CarsCollection1", "Status": "Stolen"},
                                          {"Name": "CarsCollection2", "Status": 1}]}})",
         Status::Idle, Status::Idle, "a status that names none is Idle"},
        {R"({"CarsCollection": {}})", Status::Idle, Status::Idle, "no list"},
        {R"({})", Status::Idle, Status::Idle, "no record"},
        {R"({"CarsCollection": "damaged"})", Status::Idle, Status::Idle, "a damaged record"},
    };
    for (const auto& c : cases) {
        // Cars 1 and 3 get a status before each record, which the load has to wipe. No record
        // names car 3, so it ends Idle in each case, even when the record is absent or damaged.
        Collection->GetItem("CarsCollection1")->Set(Status::Sold);
        Collection->GetItem("CarsCollection3")->Set(Status::Collected);
        LoadInto(Handler, Json::parse(c.Record));
        EXPECT_EQ(StatusOf("CarsCollection1"), c.First) << c.Why;
        EXPECT_EQ(StatusOf("CarsCollection2"), c.Second) << c.Why;
        EXPECT_EQ(StatusOf("CarsCollection3"), Status::Idle) << c.Why;
    }
}

TEST_F(CarsCollectionSaveTest, OnlyAHardModeLifeWithoutBankruptcyKeepsTheCars) {
    const struct {
        bool HardMode;
        bool Bankrupt;
        Status After;
    } cases[] = {
        {true, false, Status::Collected},
        {true, true, Status::Idle},
        {false, false, Status::Idle},
        {false, true, Status::Idle},
    };
    for (const auto& c : cases) {
        // Set again for each case, since a restart that resets leaves the car Idle for the next
        // one.
        Collection->GetItem("CarsCollection1")->Set(Status::Collected);
        Handler.Restart(Testing::NewLife(c.HardMode, c.Bankrupt));
        EXPECT_EQ(StatusOf("CarsCollection1"), c.After)
            << "hard mode " << c.HardMode << ", bankrupt " << c.Bankrupt;
    }
}

}  // namespace
}  // namespace GameCollection
