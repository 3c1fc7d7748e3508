/*
 * Checks who receives an event and in what order, also when the list of handlers changes while the
 * event is going out. RecordingHandler writes each event as a line of text, and ChangingHandler
 * alters the dispatcher from inside a delivery.
 */
#include "economy/model/BusinessDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/testing/BusinessFixtures.h"

namespace BusinessSystem {
namespace {

using testing::RecordingHandler;

// On a purchase it adds or removes another handler, as the screens' field does when shown.
class ChangingHandler final : public IBusinessHandler {
public:
    ChangingHandler(BusinessDispatcher& dispatcher, std::shared_ptr<IBusinessHandler> other, bool add)
        : m_Dispatcher(dispatcher), m_Other(std::move(other)), m_Add(add) {}

    void OnBusinessBought(const std::string&) override {
        if (m_Add) {
            m_Dispatcher.AddHandler(m_Other);
        } else {
            m_Dispatcher.RemoveHandler(m_Other);
        }
    }
    void OnBusinessUpgraded(const std::string&, std::uint32_t, bool) override {}
    void OnManagerBought(const std::string&) override {}
    void OnMegaManagerBought(const std::string&) override {}
    void OnAutoCollectBought() override {}

private:
    // Not owned: the dispatcher must outlive the events it sends here.
    BusinessDispatcher& m_Dispatcher;
    std::shared_ptr<IBusinessHandler> m_Other;
    bool m_Add;
};

TEST(BusinessDispatcherTest, DeliversInOrderOnceToEveryHandler) {
    BusinessDispatcher dispatcher;
    auto first = std::make_shared<RecordingHandler>();
    auto second = std::make_shared<RecordingHandler>();
    dispatcher.AddHandler(first);
    dispatcher.AddHandler(second);
    // The second add of the same handler is ignored; otherwise first would record each line twice.
    dispatcher.AddHandler(first);
    dispatcher.OnBusinessUpgraded("business_2", 4, true);
    dispatcher.OnManagerBought("business_2");
    dispatcher.OnMegaManagerBought("business_3");
    dispatcher.OnAutoCollectBought();
    const std::vector<std::string> expected{"upgraded business_2 4 free", "manager business_2",
                                            "mega business_3", "autocollect"};
    EXPECT_EQ(first->Lines, expected);
    EXPECT_EQ(second->Lines, expected);
    dispatcher.RemoveHandler(first);
    dispatcher.OnBusinessBought("business_1");
    // After its removal first stays at four lines, while second gets the purchase as its fifth.
    EXPECT_EQ(first->Lines.size(), 4u);
    EXPECT_EQ(second->Lines.size(), 5u);
}

TEST(BusinessDispatcherTest, AHandlerAddedOrRemovedDuringAnEventLeavesThatEventAsItWas) {
    BusinessDispatcher dispatcher;
    auto late = std::make_shared<RecordingHandler>();
    auto removed = std::make_shared<RecordingHandler>();
    dispatcher.AddHandler(std::make_shared<ChangingHandler>(dispatcher, late, true));
    // Stands before removed in the list, so the removal happens before that handler's turn; it
    // must still get the event under way.
    dispatcher.AddHandler(std::make_shared<ChangingHandler>(dispatcher, removed, false));
    dispatcher.AddHandler(removed);
    dispatcher.OnBusinessBought("business_1");
    EXPECT_TRUE(late->Lines.empty());
    EXPECT_EQ(removed->Lines, (std::vector<std::string>{"bought business_1"}));
    // The second event goes by the changed list: late receives it and removed does not. The
    // repeated add of late has no effect, so it records one line.
    dispatcher.OnBusinessBought("business_2");
    EXPECT_EQ(late->Lines, (std::vector<std::string>{"bought business_2"}));
    EXPECT_EQ(removed->Lines.size(), 1u);
}

}  // namespace
}  // namespace BusinessSystem
