#include "engine/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(EventTest, CallsListenersInOrderWithArguments) {
    Event<int, const std::string&> e;
    std::vector<std::string> calls;
    e.AddListener([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    e.AddListener([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    e.Invoke(2, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a2x", "b2x"}));
}

TEST(EventTest, ChangesDuringInvokeAndRemoval) {
    Event<> e;
    std::vector<int> calls;
    int second = 0;
    e.AddListener([&] {
        calls.push_back(1);
        e.RemoveListener(second);
        e.AddListener([&] { calls.push_back(3); });
    });
    second = e.AddListener([&] { calls.push_back(2); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    e.RemoveAllListeners();
    e.Invoke();
    EXPECT_EQ(e.GetListenerCount(), 0);
}

TEST(EventTest, AThrowingListenerIsLoggedAndTheOthersRun) {
    Log::SetConsoleEnabled(false);
    int exceptions = 0;
    auto id =
        Log::AddListener([&](LogType type, std::string_view) { exceptions += type == LogType::Exception; });
    Event<> e;
    bool ran = false;
    e.AddListener([] { throw std::runtime_error("boom"); });
    e.AddListener([&] { ran = true; });
    e.Invoke();
    Log::RemoveListener(id);
    Log::SetConsoleEnabled(true);
    EXPECT_TRUE(ran);
    EXPECT_EQ(exceptions, 1);
}

}  // namespace
}  // namespace engine
