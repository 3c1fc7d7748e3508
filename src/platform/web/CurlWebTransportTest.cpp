/*
 * Runs CurlWebTransport against a local server whose query parameters or faults choose how it
 * answers: slowly, with an error, too large, or not at all. Since completions and time-outs need
 * the engine's frames, the tests tick the engine until a result is there, or for a set time to
 * show that none comes. The groups cover requests and replies, time-outs, the size cap, progress,
 * refused addresses, cancelling, and the transport and engine ending in either order.
 */
#include "platform/web/CurlWebTransport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/bundles/BundleArchive.h"
#include "platform/web/testing/TickUntil.h"
#include "standin-server/BundleRoutes.h"
#include "standin-server/StandinServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// The members are destroyed in reverse order, so the transport stops its worker before the engine
// and the server go.
class CurlWebTransportTest : public ::testing::Test {
protected:
    void SetUp() override { m_Server.Start(); }

    // Ticks the engine until the completion has run, and checks it ran on this thread.
    WebTransferResult Run(WebTransfer transfer) {
        std::optional<WebTransferResult> result;
        const auto mainThread = std::this_thread::get_id();
        m_Transport.Send(std::move(transfer), [&](WebTransferResult r) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            result = std::move(r);
        });
        // Holds even for a very fast reply, because the result waits in the engine's queue until
        // the next tick.
        EXPECT_FALSE(result) << "a completion never runs inside Send";
        EXPECT_TRUE(testing::TickUntil(*m_Engine, [&] { return result.has_value(); })) << "no completion";
        // Without a completion the check above has already failed; an empty result lets the test
        // go on to its own checks instead of reading a missing value.
        return result.value_or(WebTransferResult{});
    }

    // The query picks the server's behaviour; an empty one gets the plain answer, which echoes the
    // request under "data".
    WebTransfer Get(std::string_view query) {
        WebTransfer transfer;
        transfer.Url = m_Server.Url(std::string(standin::StandinServer::JsonPath) + std::string(query));
        return transfer;
    }

    standin::StandinServer m_Server;
    std::shared_ptr<engine::Engine> m_Engine = std::make_shared<engine::Engine>();
    CurlWebTransport m_Transport{m_Engine};
};

TEST_F(CurlWebTransportTest, PostsTheBodyWithItsContentTypeAndReadsTheReply) {
    // No content type is set here, so the one checked at the end is the transfer's default.
    WebTransfer transfer = Get("");
    transfer.Method = "POST";
    transfer.Body = R"({"Name":"Ann"})";
    WebTransferResult result = Run(transfer);

    ASSERT_EQ(result.Outcome, WebTransferOutcome::Completed);
    EXPECT_EQ(result.HttpStatus, 200);
    auto echo = nlohmann::json::parse(result.Body).at("data");
    EXPECT_EQ(echo.at("method"), "POST");
    EXPECT_EQ(echo.at("body"), R"({"Name":"Ann"})");
    EXPECT_EQ(echo.at("contentType"), "application/json");
}

TEST_F(CurlWebTransportTest, GetAndABodilessPostSendNoBody) {
    // The two take different branches when the handle is set up: GET sets no post fields, while a
    // POST without a body sends a length of 0.
    for (const char* method : {"GET", "POST"}) {
        WebTransfer transfer = Get("");
        transfer.Method = method;
        WebTransferResult result = Run(transfer);
        ASSERT_EQ(result.Outcome, WebTransferOutcome::Completed) << method;
        auto echo = nlohmann::json::parse(result.Body).at("data");
        EXPECT_EQ(echo.at("method"), method);
        EXPECT_EQ(echo.at("body"), "");
    }
}

// Whatever the HTTP status, a reply that came back is a completed transfer with its body.
TEST_F(CurlWebTransportTest, ErrorStatusesHtmlAndEmptyBodiesAreCompletedReplies) {
    struct Case {
        const char* Query;
        int Status;
        bool EmptyBody;
    };
    // Error statuses come with and without a body, since neither the status nor an empty body may
    // turn a reply into a failure.
    for (const Case& c : {Case{"?mode=error", 500, false}, Case{"?mode=error&http=404", 404, false},
                          Case{"?mode=html&http=502", 502, false}, Case{"?mode=empty", 200, true},
                          Case{"?mode=empty&http=503", 503, true}}) {
        WebTransferResult result = Run(Get(c.Query));
        ASSERT_EQ(result.Outcome, WebTransferOutcome::Completed) << c.Query;
        EXPECT_EQ(result.HttpStatus, c.Status) << c.Query;
        EXPECT_EQ(result.Body.empty(), c.EmptyBody) << c.Query;
    }
    // The body of an error reply must arrive unharmed, as callers read the server's own code and
    // text from it.
    auto envelope = nlohmann::json::parse(Run(Get("?mode=error")).Body);
    EXPECT_EQ(envelope.at("status"), standin::StandinServer::DefaultErrorCode);
    EXPECT_EQ(envelope.at("error"), standin::StandinServer::DefaultErrorText);
}

TEST_F(CurlWebTransportTest, ASlowReplyPastTheTimeOutIsAConnectionError) {
    WebTransfer transfer = Get("?mode=slow&delay=800");
    transfer.Timeout = 150ms;
    const auto started = std::chrono::steady_clock::now();
    WebTransferResult result = Run(transfer);
    EXPECT_EQ(result.Outcome, WebTransferOutcome::ConnectionError);
    EXPECT_FALSE(result.Error.empty());
    // The server answers after 800 ms, so ending below 750 ms shows that the 150 ms time-out ended
    // the transfer and not the reply.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 750ms);
}

TEST_F(CurlWebTransportTest, ASlowReplyWithinTheTimeOutArrives) {
    WebTransfer transfer = Get("?mode=slow&delay=100");
    // Thirty times the server's delay, which leaves a slow machine plenty of room.
    transfer.Timeout = 3s;
    EXPECT_EQ(Run(transfer).Outcome, WebTransferOutcome::Completed);
}

// A peer that accepts and never answers: the time-out runs on the engine's real time, so the
// frames alone end the transfer.
TEST_F(CurlWebTransportTest, ANeverAnsweringServerIsATimedOutConnectionErrorOnceTheTimeOutHasPassed) {
    struct Case {
        const char* Label;
        std::chrono::milliseconds Timeout;
        float Expected;  // seconds of engine real time
    };
    // The second case asks for no time-out and so covers the 30-second default.
    for (const Case& c : {Case{"own", 10s, 10.0f}, Case{"none asked", 0ms, 30.0f}}) {
        WebTransfer transfer = Get("?mode=hang");
        transfer.Timeout = c.Timeout;
        std::optional<WebTransferResult> result;
        // Taken just before sending, as the deadline is counted from the engine's real time inside
        // Send.
        const double sent = m_Engine->GetTime().GetRealtimeSinceStartup();
        m_Transport.Send(transfer, [&](WebTransferResult r) { result = std::move(r); });
        // The worker sends without the engine's frames: waiting for the request without ticking
        // lets none of the time-out pass, however slowly a busy machine delivers it.
        ASSERT_TRUE(m_Server.WaitForRequests(standin::StandinServer::JsonPath, 1, 30s)) << c.Label;
        // Stops once 9.5 of the 10 seconds have passed, or 29.5 of the 30, so the check below
        // looks at a moment shortly before the deadline.
        while (!result && m_Engine->GetTime().GetRealtimeSinceStartup() - sent < c.Expected - 0.5) {
            m_Engine->Tick(0.25f);
        }
        EXPECT_FALSE(result) << c.Label << ": still waiting before its time-out";
        // Past it, the transfer's thread gives up and reports: on a busy machine that can take
        // many frames of real time.
        for (int frame = 0; frame < 4 && !result; ++frame) {
            m_Engine->Tick(0.25f);
        }
        ASSERT_TRUE(testing::TickUntil(*m_Engine, [&] { return result.has_value(); }, 30s)) << c.Label;
        EXPECT_EQ(result->Outcome, WebTransferOutcome::ConnectionError) << c.Label;
        // Tells the engine's time-out apart from a connection that failed by itself, which has the
        // same outcome.
        EXPECT_TRUE(result->TimedOut) << c.Label;
        EXPECT_FALSE(result->Error.empty()) << c.Label;
        m_Server.Stop();
        m_Server.Start();
    }
}

TEST_F(CurlWebTransportTest, AReplyBeyondTheCapFailsAndOneWithinItArrives) {
    // A second transport on the same engine; each has its own cap, worker and waiting transfers.
    CurlWebTransport capped(m_Engine, 1000);
    auto run = [&](CurlWebTransport& transport, int size) {
        std::optional<WebTransferResult> result;
        transport.Send(Get("?mode=big&size=" + std::to_string(size)),
                       [&](WebTransferResult r) { result = std::move(r); });
        EXPECT_TRUE(testing::TickUntil(*m_Engine, [&] { return result.has_value(); }));
        return result.value_or(WebTransferResult{});
    };
    // The size asked for is that of the text alone. 900 characters leave up to 100 bytes for the
    // JSON around them, which the next check confirms.
    WebTransferResult small = run(capped, 900);
    EXPECT_EQ(small.Outcome, WebTransferOutcome::Completed);
    EXPECT_LE(small.Body.size(), 1000u);

    // The text alone fills the cap of 1000, so the envelope pushes the reply over it.
    WebTransferResult large = run(capped, 1000);
    EXPECT_EQ(large.Outcome, WebTransferOutcome::Failed);
    EXPECT_EQ(large.Error, CurlWebTransport::ReplyTooLargeError);
    // The part received before the abort is not handed on.
    EXPECT_TRUE(large.Body.empty());

    EXPECT_EQ(m_Transport.MaxReplyBytes(), CurlWebTransport::DefaultMaxReplyBytes);
    // Asks for 1048576 characters, exactly the default cap, so here too the envelope makes the
    // difference.
    EXPECT_EQ(run(m_Transport, static_cast<int>(CurlWebTransport::DefaultMaxReplyBytes)).Outcome,
              WebTransferOutcome::Failed)
        << "the default cap: the envelope around the text is larger than it";
    EXPECT_EQ(run(m_Transport, 1000).Outcome, WebTransferOutcome::Completed);
    // A cap of 0 means the default, not that every reply is refused.
    EXPECT_EQ(CurlWebTransport(m_Engine, 0).MaxReplyBytes(), CurlWebTransport::DefaultMaxReplyBytes);
}

TEST_F(CurlWebTransportTest, TheReplyIsReadOnTheTransferThreadAndOnlyWhenOneCameBack) {
    const auto mainThread = std::this_thread::get_id();
    WebTransfer transfer = Get("");
    // Returns the thread it ran on and the body size it saw, so both can be checked from the main
    // thread afterwards.
    transfer.ReadReply = [](const WebTransferResult& reply) {
        return std::any(std::make_pair(std::this_thread::get_id(), reply.Body.size()));
    };
    WebTransferResult result = Run(transfer);
    ASSERT_EQ(result.Outcome, WebTransferOutcome::Completed);
    const auto* read = std::any_cast<std::pair<std::thread::id, std::size_t>>(&result.Reply);
    ASSERT_NE(read, nullptr);
    EXPECT_NE(read->first, mainThread);
    // Equal sizes show that the body was already in the result when the reader was called.
    EXPECT_EQ(read->second, result.Body.size());

    // Starting and stopping a server yields a port that was free a moment ago, so connecting to it
    // is refused.
    standin::StandinServer closed;
    const int port = closed.Start();
    closed.Stop();
    transfer.Url = "http://127.0.0.1:" + std::to_string(port) + "/json";
    // Sent as a copy, so the transfer still has its reader, which must not run without a reply.
    result = Run(transfer);
    EXPECT_EQ(result.Outcome, WebTransferOutcome::ConnectionError);
    EXPECT_FALSE(result.Reply.has_value());

    // A reader that throws leaves the reply to the caller.
    transfer = Get("");
    transfer.ReadReply = [](const WebTransferResult&) -> std::any { throw std::runtime_error("bad"); };
    result = Run(transfer);
    EXPECT_EQ(result.Outcome, WebTransferOutcome::Completed);
    EXPECT_FALSE(result.Reply.has_value());
    EXPECT_FALSE(result.Body.empty());
}

// Progress comes on this thread, grows to the whole announced size, and ends before the completion.
TEST_F(CurlWebTransportTest, ASlowReplyReportsItsProgressBeforeItsCompletion) {
    BundleArchive archive("remoteresources");
    archive.Add(BundleArchive::Kind::Data, "Model", std::string(30000, 'm'));
    const std::string bytes = archive.Write();
    std::string path;
    ASSERT_TRUE(standin::BundleRoutes::Publish(m_Server, bytes, &path));
    // The reply is spread over time because reports keep 50 ms apart, except for the last; a reply
    // that came at once would not give the three steps asked for below.
    m_Server.SetFault(path, {{"mode", "trickle"}, {"chunk", "1500"}, {"delay", "10"}});
    WebTransfer transfer;
    transfer.Url = m_Server.Url(path);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> steps;
    bool completed = false;
    const auto mainThread = std::this_thread::get_id();
    transfer.OnProgress = [&](std::uint64_t received, std::uint64_t total) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        // Progress and the result go through the same engine queue, and a completed transfer has
        // no entry left for progress to reach.
        EXPECT_FALSE(completed);
        steps.emplace_back(received, total);
    };
    WebTransferResult result;
    m_Transport.Send(std::move(transfer), [&](WebTransferResult r) {
        completed = true;
        result = std::move(r);
    });
    ASSERT_TRUE(testing::TickUntil(*m_Engine, [&] { return completed; }));
    ASSERT_EQ(result.Outcome, WebTransferOutcome::Completed);
    EXPECT_EQ(result.Body.size(), bytes.size());
    ASSERT_GE(steps.size(), 3u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The server announces the size, so the total is known from the first report on.
        EXPECT_EQ(steps[i].second, bytes.size()) << i;
        if (i > 0) {
            // Strictly greater, not just equal: a call without new bytes is not reported.
            EXPECT_GT(steps[i].first, steps[i - 1].first) << i;
        }
    }
    // At least one report has to come before the end, or progress would tell nothing more than the
    // completion does.
    EXPECT_LT(steps.front().first, bytes.size());
    // The last report is exempt from the interval, so the count ends at the full size.
    EXPECT_EQ(steps.back().first, bytes.size());
}

TEST_F(CurlWebTransportTest, ACancelledTransferReportsNoMoreProgress) {
    BundleArchive archive("remoteresources");
    archive.Add(BundleArchive::Kind::Data, "Model", std::string(30000, 'm'));
    std::string path;
    ASSERT_TRUE(standin::BundleRoutes::Publish(m_Server, archive.Write(), &path));
    m_Server.SetFault(path, {{"mode", "trickle"}, {"chunk", "1000"}, {"delay", "20"}});
    WebTransfer transfer;
    transfer.Url = m_Server.Url(path);
    int steps = 0;
    transfer.OnProgress = [&](std::uint64_t, std::uint64_t) { ++steps; };
    bool completed = false;
    const WebTransferId id =
        m_Transport.Send(std::move(transfer), [&](WebTransferResult) { completed = true; });
    // Waits for a first report, so that the cancel hits a transfer that is under way rather than
    // one still queued.
    ASSERT_TRUE(testing::TickUntil(*m_Engine, [&] { return steps > 0; }));
    m_Transport.Cancel(id);
    const int atCancel = steps;
    // 300 ms is six times the progress interval, time enough for further reports to show up if
    // they were still passed on.
    const auto until = std::chrono::steady_clock::now() + 300ms;
    while (std::chrono::steady_clock::now() < until) {
        m_Engine->Tick(0.016f);
        std::this_thread::sleep_for(5ms);
    }
    // Reports posted before the cancel but not yet run must be dropped as well, which is why the
    // count is compared with its value right after it.
    EXPECT_EQ(steps, atCancel);
    EXPECT_FALSE(completed);
}

TEST_F(CurlWebTransportTest, ARefusedConnectionIsAConnectionErrorThatNamesNoAddress) {
    standin::StandinServer closed;
    const int port = closed.Start();
    closed.Stop();
    WebTransfer transfer;
    // The query carries a made-up key so that the checks below can look for it in the error text.
    transfer.Url = "http://127.0.0.1:" + std::to_string(port) + "/json?key=secret";
    WebTransferResult result = Run(transfer);
    EXPECT_EQ(result.Outcome, WebTransferOutcome::ConnectionError);
    // Holds because the text is curl's fixed message for the code, which knows nothing of the
    // address.
    EXPECT_EQ(result.Error.find("127.0.0.1"), std::string::npos) << result.Error;
    EXPECT_EQ(result.Error.find("secret"), std::string::npos) << result.Error;
}

TEST_F(CurlWebTransportTest, AddressesOtherThanTheWebFailWithoutBeingRead) {
    // The first two are valid addresses with other protocols, the last two no addresses at all.
    // Failed is expected rather than a connection error, as curl has to refuse them before it
    // connects anywhere.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "not a url", ""}) {
        WebTransfer transfer;
        transfer.Url = url;
        EXPECT_EQ(Run(transfer).Outcome, WebTransferOutcome::Failed) << url;
    }
}

TEST_F(CurlWebTransportTest, TransfersRunSideBySideAndEachReachesItsOwnCompletion) {
    std::vector<std::optional<WebTransferResult>> results(3);
    for (int i = 0; i < 3; ++i) {
        WebTransfer transfer = Get(i == 0 ? "?mode=slow&delay=600" : "");
        // The body carries the transfer's number, which the echo returns, so a reply given to the
        // wrong completion would show.
        transfer.Method = "POST";
        transfer.Body = std::to_string(i);
        // The number is captured by value, since the completion runs after the loop has ended.
        m_Transport.Send(transfer, [&results, i](WebTransferResult r) { results[i] = std::move(r); });
    }
    bool slowFirst = false;
    testing::TickUntil(*m_Engine, [&] {
        // Remembers whether the delayed transfer was ever there before both others. Results that
        // arrive in the same frame do not count against it.
        slowFirst = slowFirst || (results[0] && !(results[1] && results[2]));
        return results[0] && results[1] && results[2];
    });
    EXPECT_FALSE(slowFirst) << "the slow one came first";
    for (int i = 0; i < 3; ++i) {
        // Also catches the case where the ticking above gave up, as its answer is not looked at.
        ASSERT_TRUE(results[i]);
        EXPECT_EQ(nlohmann::json::parse(results[i]->Body).at("data").at("body"), std::to_string(i));
    }
}

TEST_F(CurlWebTransportTest, ACancelledTransferNeverCompletes) {
    bool called = false;
    WebTransferId id =
        m_Transport.Send(Get("?mode=slow&delay=200"), [&](WebTransferResult) { called = true; });
    // A second transfer, sent after it, tells when the first would have been back.
    std::optional<WebTransferResult> after;
    m_Transport.Send(Get("?mode=slow&delay=400"), [&](WebTransferResult r) { after = std::move(r); });
    // Comes right after sending, so the worker may still have the transfer queued or may have
    // started it; both must end in silence.
    m_Transport.Cancel(id);
    // Cancelling again must do nothing, as the id is no longer known.
    m_Transport.Cancel(id);
    // The second reply is delayed by 400 ms against 200 ms for the first, so by its arrival the
    // cancelled one had its chance to appear.
    EXPECT_TRUE(testing::TickUntil(*m_Engine, [&] { return after.has_value(); }));
    EXPECT_FALSE(called);
}

TEST_F(CurlWebTransportTest, ATransportDestroyedMidTransferCallsNothingLater) {
    bool called = false;
    {
        CurlWebTransport transport(m_Engine);
        // One transfer is still running when the transport goes while the other has most likely
        // finished, so both the abort and the dropped delivery are tried.
        transport.Send(Get("?mode=slow&delay=100"), [&](WebTransferResult) { called = true; });
        transport.Send(Get(""), [&](WebTransferResult) { called = true; });
        std::this_thread::sleep_for(50ms);  // the fast one is probably queued on the engine by now
    }
    // These frames run what was left in the engine's queue; such tasks must find the transport's
    // entries gone.
    for (int i = 0; i < 5; ++i) {
        m_Engine->Tick(1.0f / 60);
    }
    EXPECT_FALSE(called);
}

// The game's containers, and the transport with them, outlive the engine they were given.
TEST_F(CurlWebTransportTest, AnEngineGoneBeforeTheTransportIsNotTouchedAgain) {
    auto engine = std::make_unique<engine::Engine>();
    // The empty deleter makes this shared pointer a mere reference, so the transport does not keep
    // the engine alive and the reset below really destroys it.
    auto transport =
        std::make_unique<CurlWebTransport>(std::shared_ptr<engine::Engine>(engine.get(), [](auto*) {}));
    bool called = false;
    // A request that gets no answer keeps the worker from posting a result to an engine that is
    // gone.
    transport->Send(Get("?mode=hang"), [&](WebTransferResult) { called = true; });
    engine->Tick(1.0f / 60);
    engine.reset();
    // Destroying the transport joins the worker and drops the handlers without calling the engine,
    // so it works after the engine's end.
    transport.reset();
    EXPECT_FALSE(called);
}

TEST_F(CurlWebTransportTest, ATransportGoneBeforeTheEngineLeavesItsFramesAlone) {
    bool called = false;
    {
        CurlWebTransport transport(m_Engine);
        WebTransfer transfer = Get("?mode=hang");
        // Short enough that the frames below pass the deadline many times over; only the missing
        // transport keeps the time-out from being told.
        transfer.Timeout = 100ms;
        transport.Send(transfer, [&](WebTransferResult) { called = true; });
    }
    for (int i = 0; i < 3; ++i) {
        // The ticker outlives the transport until its next call, where it has to notice this and
        // take itself off instead of looking for due transfers.
        m_Engine->Tick(1.0f);
    }
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace platform
