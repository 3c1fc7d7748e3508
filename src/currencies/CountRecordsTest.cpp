#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "currencies/stars/HardModeSaveHandler.h"
#include "currencies/stars/SaveHandler.h"
#include "currencies/tickets/TicketSaveHandler.h"
#include "frame/save/SaveJson.h"

namespace {

using SaveSystem::Json;

struct CountRecord {
    const char* Name;
    const char* Member;
    // The count the record holds after reading the JSON; throws what the conversion throws.
    std::function<std::uint32_t(const Json&)> Read;
};

const CountRecord Records[] = {
    {"Ticket", "Value",
     [](const Json& json) { return SaveSystem::FromJson<Tickets::TicketsState>(json).Value; }},
    {"Meta", "Stars",
     [](const Json& json) { return SaveSystem::FromJson<MetaIntegration::State>(json).Stars; }},
    {"HardModeMeta", "Stars",
     [](const Json& json) {
         return SaveSystem::FromJson<MetaIntegration::HardModeInitialState>(json).Stars;
     }},
};

// Stars and tickets are counts: a flag, a fraction, a text or a number past the count does not
// read as some count but makes the record damaged, so the older file loads.
TEST(CountRecordsTest, OnlyAWholeNumberInTheCountsRangeReads) {
    const Json damaged[] = {true, false, 1.5, 1.0, -1, 4'294'967'296, "3", nullptr, Json::array({3})};
    for (const CountRecord& record : Records) {
        EXPECT_EQ(record.Read(Json{{record.Member, 3}}), 3u) << record.Name;
        EXPECT_EQ(record.Read(Json{{record.Member, 4'294'967'295u}}), 4'294'967'295u) << record.Name;
        EXPECT_EQ(record.Read(Json::object()), 0u) << record.Name << ": a missing count is none";
        for (const Json& value : damaged) {
            EXPECT_ANY_THROW(record.Read(Json{{record.Member, value}})) << record.Name << " " << value.dump();
        }
    }
}

}  // namespace
