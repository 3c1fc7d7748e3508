/*
 * Checks the save handler directly on a real TicketsBalance, without a container. One test walks
 * the four combinations of the restart flags, the other takes a count through JSON and back.
 */
#include "currencies/tickets/TicketSaveHandler.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/save/ValueContainers.h"

namespace Tickets {
namespace {

struct NewLifeCase {
    const char* Name;
    bool HardMode;
    bool Bankrupt;
    std::uint32_t Left;
};

TEST(TicketSaveHandlerTest, OnlyAHardModeLifeThatIsNoBankruptcyKeepsTheTickets) {
    const NewLifeCase cases[] = {
        {"hard mode", true, false, 7},
        {"a bankruptcy in hard mode", true, true, 0},
        {"a normal life", false, false, 0},
        {"a bankruptcy in a normal life", false, true, 0},
    };
    for (const NewLifeCase& c : cases) {
        // A new balance and handler for each case, so that one case's reset can't affect the next.
        auto balance = std::make_shared<TicketsBalance>();
        TicketSaveHandler handler(balance);
        balance->Set(7);
        SaveSystem::RestartSettings settings;
        settings.HardMode = c.HardMode;
        settings.Bankrupt = c.Bankrupt;
        handler.Restart(settings);
        EXPECT_EQ(balance->Value(), c.Left) << c.Name;
    }
}

TEST(TicketSaveHandlerTest, TheCountIsKeptUnderTicketAndASaveWithoutItLoadsNone) {
    auto balance = std::make_shared<TicketsBalance>();
    TicketSaveHandler handler(balance);
    balance->Set(12);
    SaveSystem::JsonWriteValueContainer written;
    handler.Save(written);
    EXPECT_EQ(written.GetRoot(), (SaveSystem::Json{{"Ticket", {{"Value", 12}}}}));

    // Moved away from the saved 12 first, so that only the load can bring 12 back; adding instead
    // of replacing would give 15.
    balance->Set(3);
    handler.Load(SaveSystem::JsonReadValueContainer(written.GetRoot()));
    EXPECT_EQ(balance->Value(), 12u);
    // An object without the "Ticket" key: the 12 from the load above must drop to 0.
    const SaveSystem::Json empty = SaveSystem::Json::object();
    handler.Load(SaveSystem::JsonReadValueContainer(empty));
    EXPECT_EQ(balance->Value(), 0u);
}

}  // namespace
}  // namespace Tickets
