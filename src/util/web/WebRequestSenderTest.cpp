#include "util/web/WebRequestSender.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "platform/web/CurlWebTransport.h"
#include "platform/web/testing/TickUntil.h"
#include "standin-server/StandinServer.h"
#include "util/web/testing/FakeWebTransport.h"

namespace ProjectUtils {
namespace {

using namespace std::chrono_literals;

struct Profile {
    std::string Name;
    int Level = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Profile, Name, Level)

// What the stand-in server's JSON endpoint echoes back.
struct Echo {
    // The macro below uses the member names as JSON keys, so they have to match the server's
    // spelling.
    std::string method;
    std::string body;
    std::string contentType;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Echo, method, body, contentType)

class WebRequestSenderTest : public ::testing::Test {
protected:
    std::shared_ptr<testing::FakeWebTransport> m_Transport = std::make_shared<testing::FakeWebTransport>();
    std::vector<WebResponse> m_Responses;
    // The handler stores copies, since the reference it receives is to a local of the sender's
    // Complete. It captures the fixture, which outlives the senders made in the tests.
    ResponseHandler Record() {
        return [this](const WebResponse& response) { m_Responses.push_back(response); };
    }
};

TEST_F(WebRequestSenderTest, ASecondSendWhileBusyIsRefusedAtOnceAndLeavesTheFirstAlone) {
    WebRequestSender sender(m_Transport);
    auto first = sender.Post<Profile>("https://a.test/one", R"({"x":1})", Record());
    ASSERT_TRUE(first);
    EXPECT_TRUE(sender.IsBusy());
    // A true predicate means that a routine would keep waiting.
    EXPECT_TRUE(first->Predicate());
    // While a request is in flight, Response() holds the placeholder 202 and not the previous
    // result.
    EXPECT_EQ(sender.Response().Status, 202);
    EXPECT_EQ(sender.Response().Error, "No response received");

    std::vector<WebResponse> refused;
    auto second =
        sender.Get<Profile>("https://a.test/two", [&](const WebResponse& r) { refused.push_back(r); });
    EXPECT_FALSE(second);
    // The refusal has arrived before any reply was given, so the handler was called inside Get
    // itself.
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].Status, 201);
    EXPECT_EQ(refused[0].Error, "Request sender is busy");
    // The refused call must neither reach the transport nor replace the recorded request.
    EXPECT_EQ(m_Transport->Sent.size(), 1u);
    EXPECT_EQ(sender.Request().Url, "https://a.test/one");
    EXPECT_EQ(sender.Request().Json, R"({"x":1})");

    m_Transport->Reply(200, R"({"status":200,"data":{"Name":"Ann","Level":2}})");
    EXPECT_FALSE(sender.IsBusy());
    EXPECT_FALSE(first->Predicate());
    ASSERT_EQ(m_Responses.size(), 1u);
    // The envelope says 200, but a successful response is reported as 0.
    EXPECT_EQ(m_Responses[0].Status, 0);
    ASSERT_NE(m_Responses[0].GetData<Profile>(), nullptr);
    EXPECT_EQ(m_Responses[0].GetData<Profile>()->Name, "Ann");
    EXPECT_EQ(sender.Response().Status, 0);
}

TEST_F(WebRequestSenderTest, OverloadsPickMethodBodyAndTimeOut) {
    struct Case {
        std::function<void(WebRequestSender&)> Send;
        std::string Method;
        std::optional<std::string> Body;
        std::chrono::milliseconds Timeout;
    };
    const Profile data{"Bo", 4};
    // The sender's own time-out is 7 seconds, so 7s marks the cases that fall back to it: no
    // per-call value, 0 or -1. A number as second argument is a time-out and not data, because the
    // data overloads exclude arithmetic types. Text goes out unchanged, while the record is
    // serialised with its keys sorted, so Level precedes Name.
    const std::vector<Case> cases{
        {[&](auto& s) { s.template Get<NoData>("u", Record()); }, "GET", std::nullopt, 7s},
        {[&](auto& s) { s.template Get<NoData>("u", 3, Record()); }, "GET", std::nullopt, 3s},
        {[&](auto& s) { s.template Get<NoData>("u", 0, Record()); }, "GET", std::nullopt, 7s},
        {[&](auto& s) { s.template Post<NoData>("u", Record()); }, "POST", std::nullopt, 7s},
        {[&](auto& s) { s.template Post<NoData>("u", -1, Record()); }, "POST", std::nullopt, 7s},
        {[&](auto& s) { s.template Post<NoData>("u", std::string("[1]"), Record()); }, "POST", "[1]", 7s},
        {[&](auto& s) { s.template Post<NoData>("u", std::string("[1]"), 2, Record()); }, "POST", "[1]", 2s},
        {[&](auto& s) { s.template Post<NoData>("u", data, Record()); }, "POST", R"({"Level":4,"Name":"Bo"})",
         7s},
        {[&](auto& s) { s.template Post<NoData>("u", data, 9, Record()); }, "POST",
         R"({"Level":4,"Name":"Bo"})", 9s},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        WebRequestSender sender(m_Transport, 7);
        cases[i].Send(sender);
        const platform::WebTransfer& sent = m_Transport->Sent.back();
        EXPECT_EQ(sent.Method, cases[i].Method) << i;
        EXPECT_EQ(sent.Body, cases[i].Body) << i;
        EXPECT_EQ(sent.Timeout, cases[i].Timeout) << i;
        EXPECT_EQ(sent.Url, "u");
        EXPECT_EQ(sent.ContentType, "application/json");
        // Finishes the transfer, so that the sender is idle when it is destroyed and does not
        // cancel anything.
        m_Transport->Reply(200, R"({"status":0})");
    }
}

TEST_F(WebRequestSenderTest, WithoutEitherTimeOutNoneIsSet) {
    WebRequestSender sender(m_Transport);
    sender.Get<NoData>("u", 0, Record());
    // Neither the sender nor the call gives a positive value, so the transfer keeps its default of
    // zero.
    EXPECT_EQ(m_Transport->Sent.back().Timeout, 0ms);
    // An empty object is a valid envelope: its missing status reads as 0.
    m_Transport->Reply(200, "{}");
    // The original is a temporary that is gone after this statement; the clone keeps working
    // because it shares ownership of the transport and copies the time-out.
    auto clone = WebRequestSender(m_Transport, 4).Clone();
    EXPECT_FALSE(clone->IsBusy());
    clone->Get<NoData>("u", Record());
    EXPECT_EQ(m_Transport->Sent.back().Timeout, 4s);
}

TEST_F(WebRequestSenderTest, TheHandlerMaySendTheNextRequestOnTheSameSender) {
    WebRequestSender sender(m_Transport);
    bool second = false;
    sender.Get<NoData>("first", [&](const WebResponse& r) {
        EXPECT_TRUE(r.IsSuccess());
        // The returned optional is empty when a send is refused, so this checks that the sender
        // was already idle when its handler ran.
        EXPECT_TRUE(sender.Get<NoData>("second", [&](const WebResponse&) { second = true; }));
    });
    m_Transport->Reply(200, R"({"status":0})");
    // The first request is complete, yet the sender is busy again with the one its handler
    // started.
    EXPECT_TRUE(sender.IsBusy());
    EXPECT_EQ(m_Transport->Sent.back().Url, "second");
    m_Transport->Reply(200, R"({"status":0})");
    EXPECT_TRUE(second);
}

TEST_F(WebRequestSenderTest, TheReplyIsJudgedByTheTransfersReaderAndTheMainThreadTakesTheJudgement) {
    WebRequestSender sender(m_Transport);
    sender.Get<Profile>("u", Record());
    // First half: the reader attached to the transfer is called by hand, in the transport's place,
    // and must return a complete WebResponse with the data converted.
    ASSERT_TRUE(m_Transport->Sent[0].ReadReply);
    platform::WebTransferResult reply{
        platform::WebTransferOutcome::Completed, 200, R"({"status":0,"data":{"Name":"Ann","Level":2}})", {}};
    const std::any judged = m_Transport->Sent[0].ReadReply(reply);
    const auto* response = std::any_cast<WebResponse>(&judged);
    ASSERT_NE(response, nullptr);
    ASSERT_NE(response->GetData<Profile>(), nullptr);
    EXPECT_EQ(response->GetData<Profile>()->Level, 2);

    // What reaches the main thread is that judgement; the body is not read again there.
    WebResponse fromThread;
    // Status 12 deliberately contradicts the body, which says 0. If Complete parsed the body
    // again, the handler would see 0 and the test would fail.
    fromThread.Status = 12;
    fromThread.Error = "judged on the transfer thread";
    reply.Reply = fromThread;
    m_Transport->Complete(reply);
    ASSERT_EQ(m_Responses.size(), 1u);
    EXPECT_EQ(m_Responses[0].Status, 12);
    EXPECT_EQ(m_Responses[0].Error, "judged on the transfer thread");
}

TEST_F(WebRequestSenderTest, ASenderDestroyedInFlightCancelsItsRequest) {
    // Declared outside the block so that the wait object outlives the sender.
    std::optional<engine::WaitWhile> wait;
    {
        WebRequestSender sender(m_Transport);
        wait = sender.Get<NoData>("u", Record());
    }
    EXPECT_EQ(m_Transport->Cancelled.size(), 1u);
    EXPECT_EQ(m_Transport->RunningCount(), 0u);
    EXPECT_FALSE(wait->Predicate()) << "a routine waiting on a gone sender goes on";
    // The request is dropped silently: cancelling gives the handler no response.
    EXPECT_TRUE(m_Responses.empty());
}

// Against a real HTTP peer: every kind of reply, completions on the main thread.
class WebRequestSenderServerTest : public ::testing::Test {
protected:
    void SetUp() override { m_Server.Start(); }

    // The query includes its own question mark; an empty one addresses the plain JSON endpoint.
    std::string Url(std::string_view query) const {
        return m_Server.Url(std::string(standin::StandinServer::JsonPath) + std::string(query));
    }

    // Ticks the engine until the sender is idle; the handler must run on this thread.
    template <class T>
    WebResponse Run(const std::function<std::optional<engine::WaitWhile>(ResponseHandler)>& send) {
        std::optional<WebResponse> response;
        const auto mainThread = std::this_thread::get_id();
        // The thread check is made inside the handler, because that is the only place where the
        // calling thread can be seen.
        auto wait = send([&](const WebResponse& r) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            response = r;
        });
        EXPECT_TRUE(wait);
        bool finished = false;
        // The wait and the flag are parameters and not captures: a coroutine keeps its parameters
        // in its frame, while captures would vanish with the temporary lambda at the end of this
        // statement.
        m_Engine->StartRoutine([](engine::WaitWhile wait, bool& finished) -> engine::Routine {
            co_yield std::move(wait);
            finished = true;
        }(std::move(*wait), finished));
        // The flag is set only after the wait predicate turns false, so this also proves that a
        // waiting routine resumes.
        EXPECT_TRUE(platform::testing::TickUntil(*m_Engine, [&] { return finished; }));
        EXPECT_TRUE(response);
        return response.value_or(WebResponse{});
    }

    standin::StandinServer m_Server;
    // Must be declared before m_Sender, whose initialiser passes the engine to the transport.
    // Members are destroyed in reverse, so the sender goes first and can still cancel.
    std::shared_ptr<engine::Engine> m_Engine = std::make_shared<engine::Engine>();
    WebRequestSender m_Sender{std::make_shared<platform::CurlWebTransport>(m_Engine), 5};
};

TEST_F(WebRequestSenderServerTest, ASuccessCarriesTheDataAndTheBody) {
    WebResponse response = Run<Echo>([&](ResponseHandler h) {
        return m_Sender.Post<Echo>(Url(""), Profile{"Ann", 1}, std::move(h));
    });
    EXPECT_EQ(response.Status, 0);
    ASSERT_NE(response.GetData<Echo>(), nullptr);
    EXPECT_EQ(response.GetData<Echo>()->method, "POST");
    // The server echoes the body as received, which shows the serialised record with its keys in
    // sorted order.
    EXPECT_EQ(response.GetData<Echo>()->body, R"({"Level":1,"Name":"Ann"})");
    EXPECT_EQ(response.GetData<Echo>()->contentType, "application/json");
    EXPECT_EQ(response.Text, m_Sender.Response().Text);
}

TEST_F(WebRequestSenderServerTest, EachReplyKindGetsItsStatus) {
    struct Case {
        const char* Query;
        int Status;
        std::optional<std::string> Error;
        bool KeepsText;
    };
    // The first two differ in HTTP code, yet both take the status from the envelope. The HTML page
    // is not JSON and gives 206, the empty body gives 205, and an envelope without data gives 207.
    for (const Case& c : {Case{"?mode=error&http=500&code=5&text=Banned", 5, "Banned", true},
                          Case{"?mode=error&http=200&code=12", 12, "Server error", true},
                          Case{"?mode=html&http=502", 206, std::nullopt, true},
                          Case{"?mode=empty&http=200", 205, "No bytes downloaded", false},
                          Case{"?mode=nodata", 207, "No data in response", true}}) {
        WebResponse response =
            Run<Echo>([&](ResponseHandler h) { return m_Sender.Get<Echo>(Url(c.Query), std::move(h)); });
        EXPECT_EQ(response.Status, c.Status) << c.Query;
        // Here a missing expected error means that the text comes from the JSON parser, so it is
        // only required to be non-empty.
        if (c.Error) {
            EXPECT_EQ(response.Error, c.Error) << c.Query;
        } else {
            EXPECT_TRUE(response.Error && !response.Error->empty()) << c.Query;
        }
        // Only the empty reply has no body to keep.
        EXPECT_EQ(response.Text.has_value(), c.KeepsText) << c.Query;
        EXPECT_FALSE(response.Data.has_value()) << c.Query;
    }
}

TEST_F(WebRequestSenderServerTest, AReplyBeyondTheTransportsCapIsAPlatformError) {
    // The data string alone has the length of the cap, so the JSON around it pushes the reply
    // over.
    const int size = static_cast<int>(platform::CurlWebTransport::DefaultMaxReplyBytes);
    WebResponse large = Run<std::string>([&](ResponseHandler h) {
        return m_Sender.Get<std::string>(Url("?mode=big&size=" + std::to_string(size)), std::move(h));
    });
    EXPECT_EQ(large.Status, static_cast<int>(WebRequestStatus::PlatformError));
    EXPECT_EQ(large.Error, std::string(platform::CurlWebTransport::ReplyTooLargeError));
    // The transfer itself failed, so no body reaches the response.
    EXPECT_FALSE(large.Text);

    // The same sender is used again, so this also shows that it recovers after a reply over the
    // cap.
    WebResponse small = Run<std::string>([&](ResponseHandler h) {
        return m_Sender.Get<std::string>(Url("?mode=big&size=1000"), std::move(h));
    });
    EXPECT_EQ(small.Status, 0);
    ASSERT_NE(small.GetData<std::string>(), nullptr);
    EXPECT_EQ(small.GetData<std::string>()->size(), 1000u);
}

TEST_F(WebRequestSenderServerTest, AServerThatNeverAnswersIsAConnectionErrorAfterTheSendersTimeOut) {
    // No time-out is passed, so the fixture's 5 seconds end the wait.
    WebResponse hung =
        Run<Echo>([&](ResponseHandler h) { return m_Sender.Get<Echo>(Url("?mode=hang"), std::move(h)); });
    EXPECT_EQ(hung.Status, static_cast<int>(WebRequestStatus::ConnectionError));
    EXPECT_FALSE(m_Sender.IsBusy());
}

TEST_F(WebRequestSenderServerTest, ATimeOutAndARefusedConnectionAreConnectionErrors) {
    // The per-call time-out of 1 second replaces the sender's 5.
    WebResponse late = Run<Echo>(
        [&](ResponseHandler h) { return m_Sender.Get<Echo>(Url("?mode=slow&delay=1300"), 1, std::move(h)); });
    EXPECT_EQ(late.Status, 203);
    EXPECT_TRUE(late.Error && !late.Error->empty());

    // Starting and stopping a server yields a port number on which nothing is listening any more,
    // so the connection is refused.
    standin::StandinServer closed;
    const int port = closed.Start();
    closed.Stop();
    WebResponse refused = Run<Echo>([&](ResponseHandler h) {
        return m_Sender.Get<Echo>("http://127.0.0.1:" + std::to_string(port) + "/json", std::move(h));
    });
    EXPECT_EQ(refused.Status, 203);
    EXPECT_FALSE(refused.IsSuccess());
}

}  // namespace
}  // namespace ProjectUtils
