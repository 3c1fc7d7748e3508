/*
 * Checks what listeners may do while their Event runs: add or remove listeners, throw, invoke
 * again, or destroy the event or the object a listener is tied to. Most tests let listeners append
 * to a vector, so one comparison covers both who was called and in which order. Each test builds
 * its own events; the static Log is shared state, so the test that changes it puts it back.
 */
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
    // The first Invoke fixes its count at 2 entries, so the listener added here waits and the
    // removed second is skipped. The next Invoke adds one more, which waits as well: hence {1, 3}
    // and not {1, 3, 3}.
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
    // The log listener captures a local by reference, so it must go before the test returns.
    Log::RemoveListener(id);
    Log::SetConsoleEnabled(true);
    EXPECT_TRUE(ran);
    EXPECT_EQ(exceptions, 1);
}

TEST(EventTest, ASubscriptionRemovesItsListenerWhenDestroyed) {
    Event<int> e;
    std::vector<int> calls;
    {
        Subscription scoped = e.Subscribe([&](int n) { calls.push_back(n); });
        e.Invoke(1);
        EXPECT_EQ(e.GetListenerCount(), 1);
    }
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_EQ(e.GetListenerCount(), 0);

    // Outliving the event is harmless.
    Subscription late;
    {
        Event<int> shortLived;
        // The subscription holds the listener state weakly, so its removal has nothing to do once
        // the event is gone.
        late = shortLived.Subscribe([](int) {});
    }
    late.Reset();
    EXPECT_FALSE(late.IsActive());
}

TEST(EventTest, ASubscriptionResetDuringAnInvokeStopsItsListenerAtOnce) {
    Event<> e;
    std::vector<int> calls;
    // Declared before first so that the lambda can capture it; it gets its listener below.
    Subscription second;
    Subscription first = e.Subscribe([&] {
        calls.push_back(1);
        second.Reset();
    });
    second = e.Subscribe([&] { calls.push_back(2); });
    Subscription third = e.Subscribe([&] { calls.push_back(3); });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 1, 3}));
}

// A listener that captures an object's `this` and is tied to the object's lifetime is never called
// once the object is gone (under ASan, a call would read freed memory).
TEST(EventTest, AListenerTiedToADestroyedObjectIsNeverCalled) {
    struct Counter {
        int Calls = 0;
        void OnFired() { ++Calls; }
    };
    Event<> e;
    auto counter = std::make_shared<Counter>();
    int outsideCalls = 0;
    // Capturing the shared_ptr instead would keep the counter alive, and the tie would never
    // expire.
    e.AddListener(counter, [raw = counter.get()] { raw->OnFired(); });
    e.AddListener([&] { ++outsideCalls; });
    e.Invoke();
    EXPECT_EQ(counter->Calls, 1);

    counter.reset();
    e.Invoke();
    EXPECT_EQ(outsideCalls, 2);
    EXPECT_EQ(e.GetListenerCount(), 1);
}

TEST(EventTest, AnObjectDestroyedByAnEarlierListenerIsNotCalledInTheSameInvoke) {
    struct Target {
        bool* Called;
    };
    Event<> e;
    bool called = false;
    auto target = std::make_shared<Target>(Target{&called});
    // Expiry is checked right before each call, so dropping the last owner here already stops the
    // next listener.
    e.AddListener([&] { target.reset(); });
    e.AddListener(target, [raw = target.get()] { *raw->Called = true; });
    e.Invoke();
    EXPECT_FALSE(called);
}

TEST(EventTest, AListenerMayDestroyTheEventItRunsOn) {
    auto e = std::make_unique<Event<>>();
    std::vector<int> calls;
    e->AddListener([&] {
        calls.push_back(1);
        // The running Invoke holds its own reference to the listener state, so the second listener
        // still runs.
        e.reset();
    });
    e->AddListener([&] { calls.push_back(2); });
    e->Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(EventTest, RemovingDuringANestedInvokeKeepsEveryoneElse) {
    Event<int> e;
    std::vector<std::string> calls;
    int inner = 0;
    e.AddListener([&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            // The nested run reaches all three listeners with depth 1. After it, b is marked as
            // removed but not erased, since the outer run is still active; the outer index stays
            // valid, skips b and goes on to c0.
            e.Invoke(1);
            e.RemoveListener(inner);
        }
    });
    inner = e.AddListener([&](int depth) { calls.push_back("b" + std::to_string(depth)); });
    e.AddListener([&](int depth) { calls.push_back("c" + std::to_string(depth)); });
    e.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "b1", "c1", "c0"}));
    EXPECT_EQ(e.GetListenerCount(), 2);
}

}  // namespace
}  // namespace engine
