#include "util/time/cooldown/Notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ServerCooldown {
namespace {

// Handlers that come and go while told, with one handler and with several: a removed one is not
// told any more, an added one is first told by the next notice.
TEST(NoticeTest, HandlersComingAndGoingWhileToldAreToldFromTheNextNotice) {
    for (int others : {0, 1}) {
        Notice<int> notice;
        std::vector<std::string> told;
        Notice<int>::HandlerId self = 0;
        Notice<int>::HandlerId added = 0;
        self = notice.Add([&](int value) {
            told.push_back("self " + std::to_string(value));
            notice.Remove(self);
            added = notice.Add([&](int later) { told.push_back("added " + std::to_string(later)); });
        });
        for (int i = 0; i < others; ++i) {
            notice.Add([&](int value) { told.push_back("other " + std::to_string(value)); });
        }
        notice.Raise(1);
        notice.Raise(2);
        std::vector<std::string> expected{"self 1"};
        if (others > 0) {
            expected.push_back("other 1");
            expected.push_back("other 2");
        }
        expected.push_back("added 2");
        EXPECT_EQ(told, expected) << others << " other handlers";
        EXPECT_NE(added, 0U);
    }
}

TEST(NoticeTest, AHandlerRemovedByAnEarlierOneIsNotToldAndALoneHandlerIsToldEachTime) {
    Notice<> notice;
    int first = 0;
    int second = 0;
    Notice<>::HandlerId secondId = 0;
    notice.Add([&] {
        ++first;
        notice.Remove(secondId);
    });
    secondId = notice.Add([&] { ++second; });
    notice.Raise();
    notice.Raise();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace ServerCooldown
