/*
 * Checks that a handler added twice is notified once, and that a handler removed by another during
 * a notice is no longer called in it.
 */
#include "shell/dialogs/DialogEventsDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/dialogs/testing/RecordingDialogHandler.h"

namespace GameView {
namespace {

using ::testing::ElementsAre;

TEST(DialogEventsDispatcherTest, HandlersInRegistrationOrderOnceEachAndRemovableWhileNotified) {
    DialogEventsDispatcher dispatcher;
    Testing::RecordingDialogHandler first;
    Testing::RecordingDialogHandler second;
    dispatcher.AddHandler(&first);
    dispatcher.AddHandler(&second);
    // A repeated registration, which must not produce a second "Close" below.
    dispatcher.AddHandler(&first);
    dispatcher.OnClose();
    EXPECT_THAT(first.Events, ElementsAre("Close"));
    EXPECT_THAT(second.Events, ElementsAre("Close"));

    // Removes another handler from inside OnOpen, while the dispatcher is walking its handlers.
    class Leaving final : public IDialogHandler {
    public:
        Leaving(DialogEventsDispatcher& d, IDialogHandler* other) : m_D(d), m_Other(other) {}
        void OnOpen(engine::GameObject*, engine::GameObject*) override { m_D.RemoveHandler(m_Other); }
        void OnClose() override {}

    private:
        DialogEventsDispatcher& m_D;
        IDialogHandler* m_Other;
    } leaving(dispatcher, &second);
    dispatcher.RemoveHandler(&first);
    dispatcher.RemoveHandler(&second);
    // Order matters: leaving must come before second, so that second is removed before its turn.
    dispatcher.AddHandler(&leaving);
    dispatcher.AddHandler(&second);
    dispatcher.OnOpen(nullptr, nullptr);
    // The one entry is from the earlier OnClose; the open notice never arrived.
    EXPECT_THAT(second.Events, ElementsAre("Close"));
    EXPECT_FALSE(dispatcher.HasHandler(&second));
}

}  // namespace
}  // namespace GameView
