/*
 * Checks that the ticket count is offered as a user property only while it differs from the last
 * one settled, following one source through a reset, a gain, a report and a change that cancels
 * itself out.
 */
#include "currencies/tickets/UserPropsSource.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tickets {
namespace {

TEST(UserPropsSourceTest, TheTicketsPropertyIsReportedOnlyAfterTheCountChanged) {
    auto balance = std::make_shared<TicketsBalance>();
    UserPropsSource source(balance);
    EXPECT_TRUE(source.WasChanged()) << "nothing reported yet";

    // The analytics layer resets its sources once the save has loaded.
    balance->Set(4);
    source.Reset();
    EXPECT_FALSE(source.WasChanged());

    balance->Add(1);
    ASSERT_TRUE(source.WasChanged());
    Statistics::UserProps props;
    source.GetUserProps(props);
    EXPECT_EQ(props, (Statistics::UserProps{{"tickets", std::uint32_t{5}}}));
    source.MarkAsReported();
    EXPECT_FALSE(source.WasChanged());

    // The count goes from 5 to 4 and back, so the source must compare counts, not count changes.
    balance->Spend(1);
    balance->Add(1);
    EXPECT_FALSE(source.WasChanged()) << "the same count as reported";
}

}  // namespace
}  // namespace Tickets
