/*
 * Runs web transfers through curl's multi interface on one worker thread and reports their ends on
 * the main thread. Send records the completion and deadline in Pending, which the main thread
 * alone reads and changes, and queues the request in Worker, which both threads share under its
 * mutex. Run turns queued requests into Running entries, drives them, and passes each result from
 * Finish to Deliver, which posts it to the engine. Whoever removes the Pending entry first, be it
 * a delivery, Cancel or a time-out, decides how the transfer ends; later results for that id find
 * nothing and are dropped.
 */
#include "platform/web/CurlWebTransport.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "platform/web/CurlLibrary.h"

namespace platform {

namespace {

// Failures where no reply came back from the peer.
bool IsConnectionFailure(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        // A reply that broke off part-way counts too; Finish does not hand on the bytes that did
        // arrive.
        case CURLE_PARTIAL_FILE:
            return true;
        // Refused protocols and malformed addresses end up here, so they are told as Failed rather
        // than as a connection error.
        default:
            return false;
    }
}

// One running transfer; the easy handle points into it, so it never moves.
struct Running {
    WebTransferId Id = 0;
    WebTransfer Transfer;
    std::string Received;
    // Received never grows beyond this; CollectBody relies on that for its subtraction.
    std::size_t MaxBytes = 0;
    bool TooLarge = false;
    const CurlLibrary* Curl = nullptr;
    CURL* Easy = nullptr;
    curl_slist* Headers = nullptr;
    // Hands progress to the main thread; empty when the transfer asked for none.
    std::function<void(std::uint64_t, std::uint64_t)> PostProgress;
    curl_off_t LastReceived = 0;
    std::chrono::steady_clock::time_point LastPosted{};

    // The easy handle goes first because it still refers to the header list. The list is freed
    // through Curl even when there is no easy handle, so Curl has to be set before an entry is
    // destroyed; a null list is fine for curl.
    ~Running() {
        if (Easy != nullptr) {
            Curl->EasyCleanup(Easy);
        }
        Curl->SlistFreeAll(Headers);
    }
};

// Taking less than offered makes curl abort the transfer.
std::size_t CollectBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& running = *static_cast<Running*>(user);
    const std::size_t bytes = size * count;
    // Compares with the room left instead of adding up, which cannot wrap as long as Received is
    // within the cap. With a cap of 1000 and 900 bytes held, 100 more are taken and 101 are
    // refused.
    if (bytes > running.MaxBytes - running.Received.size()) {
        running.TooLarge = true;
        return 0;
    }
    running.Received.append(data, bytes);
    return bytes;
}

// On the worker thread, as curl reads; a nonzero return would abort the transfer.
int ReportProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto& running = *static_cast<Running*>(user);
    // curl also calls this when nothing new has arrived; such calls are not reported, so the
    // counts a handler sees strictly grow.
    if (received <= running.LastReceived) {
        return 0;
    }
    const auto now = std::chrono::steady_clock::now();
    // The last step ignores the interval, so the full size is told even when it comes 10 ms after
    // the previous report. With an unknown size total is 0 and no step counts as last.
    const bool last = total > 0 && received >= total;
    if (!last && now - running.LastPosted < CurlWebTransport::ProgressInterval) {
        return 0;
    }
    // Moved only when a step is posted: bytes held back by the interval still count as new on the
    // next call.
    running.LastReceived = received;
    running.LastPosted = now;
    running.PostProgress(static_cast<std::uint64_t>(received),
                         static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0)));
    return 0;
}

// Sets up the easy handle; the first option curl refused, if any, fails the transfer.
CURLcode Configure(Running& running) {
    // curl keeps pointers to this entry and to its request body, so both must stay in place until
    // the easy handle is cleaned up.
    const CurlLibrary& curl = *running.Curl;
    CURL* easy = running.Easy;
    const WebTransfer& transfer = running.Transfer;
    CURLcode code = CURLE_OK;
    // Keeps the first failure and ignores later results; the remaining options are still applied,
    // which does no harm as the transfer is then never started.
    auto set = [&code](CURLcode result) {
        if (code == CURLE_OK) {
            code = result;
        }
    };
    set(curl.EasySetopt(easy, CURLOPT_URL, transfer.Url.c_str()));
    // Addresses may come from downloads: nothing but the web, also after a redirect.
    set(curl.EasySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
    set(curl.EasySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
    set(curl.EasySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
    set(curl.EasySetopt(easy, CURLOPT_MAXREDIRS, CurlWebTransport::MaxRedirects));
    // Signals would reach the whole game; time-outs work without them.
    set(curl.EasySetopt(easy, CURLOPT_NOSIGNAL, 1L));
    set(curl.EasySetopt(easy, CURLOPT_WRITEFUNCTION, &CollectBody));
    set(curl.EasySetopt(easy, CURLOPT_WRITEDATA, &running));
    set(curl.EasySetopt(easy, CURLOPT_PRIVATE, &running));
    // curl leaves its progress callback off by default, so ReportProgress runs only for entries
    // that have a PostProgress to call.
    if (running.PostProgress) {
        set(curl.EasySetopt(easy, CURLOPT_XFERINFOFUNCTION, &ReportProgress));
        set(curl.EasySetopt(easy, CURLOPT_XFERINFODATA, &running));
        set(curl.EasySetopt(easy, CURLOPT_NOPROGRESS, 0L));
    }

    // No "Expect: 100-continue" round trip before a body.
    running.Headers = curl.SlistAppend(running.Headers, "Expect:");
    if (transfer.Body) {
        std::string type = "Content-Type: " + transfer.ContentType;
        running.Headers = curl.SlistAppend(running.Headers, type.c_str());
    }
    set(curl.EasySetopt(easy, CURLOPT_HTTPHEADER, running.Headers));

    if (transfer.Method == "GET") {
        set(curl.EasySetopt(easy, CURLOPT_HTTPGET, 1L));
    } else {
        // A POST without a body still comes through here and sends an explicit length of 0.
        // Another method, say PUT, comes here only when it has a body.
        if (transfer.Method == "POST" || transfer.Body) {
            // This is a copy that ends with the block, used for its length alone. The pointer
            // given to curl comes from the transfer itself, because curl does not copy POSTFIELDS.
            const std::string& body = transfer.Body ? *transfer.Body : std::string();
            set(curl.EasySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size())));
            set(curl.EasySetopt(easy, CURLOPT_POSTFIELDS, transfer.Body ? transfer.Body->data() : ""));
        }
        // Setting POSTFIELDS turns the request into a POST, so any other method has to replace the
        // verb afterwards; a PUT keeps its body and only changes its name.
        if (transfer.Method != "POST") {
            set(curl.EasySetopt(easy, CURLOPT_CUSTOMREQUEST, transfer.Method.c_str()));
        }
    }
    return code;
}

// On the worker thread: the reply is read here too.
WebTransferResult Finish(Running& running, CURLcode code) {
    WebTransferResult result;
    if (code == CURLE_OK) {
        long status = 0;
        running.Curl->EasyGetinfo(running.Easy, CURLINFO_RESPONSE_CODE, &status);
        result.Outcome = WebTransferOutcome::Completed;
        result.HttpStatus = static_cast<int>(status);
        result.Body = std::move(running.Received);
        // Called after status and body are in place, since the reader gets the result itself. It
        // runs on the worker, so a slow reader holds up the other transfers.
        if (running.Transfer.ReadReply) {
            try {
                result.Reply = running.Transfer.ReadReply(result);
            } catch (const std::exception&) {
                // Left empty: the caller reads the body itself.
            }
        }
        return result;
    }
    // Has to come before the code is looked at: curl reports the abort by CollectBody as a mere
    // write error.
    if (running.TooLarge) {
        result.Outcome = WebTransferOutcome::Failed;
        result.Error = CurlWebTransport::ReplyTooLargeError;
        return result;
    }
    result.Outcome =
        IsConnectionFailure(code) ? WebTransferOutcome::ConnectionError : WebTransferOutcome::Failed;
    // curl's own message for the code, not its detailed buffer, which names the host.
    result.Error = running.Curl->EasyStrerror(code);
    return result;
}

// curl's text for a transfer that ran out of time.
constexpr const char* TimedOutText = "Timeout was reached";

}  // namespace

// What the main thread and the worker share, guarded by Mutex. The lists are filled by the main
// thread and emptied by the worker; Curl, Multi and Unavailable are set once by the worker.
struct CurlWebTransport::Worker {
    std::mutex Mutex;
    std::vector<std::pair<WebTransferId, WebTransfer>> Queued;
    std::vector<WebTransferId> Cancelled;
    std::set<WebTransferId> WantsProgress;
    bool Stopping = false;
    // Set by the worker thread once it has opened libcurl, or found that it cannot.
    const CurlLibrary* Curl = nullptr;
    CURLM* Multi = nullptr;
    bool Unavailable = false;

    // Under the lock.
    void Wake() const {
        // Before the worker has a multi handle there is nothing to wake, and nothing is missed: it
        // reads the lists after publishing the handle. A wake-up that comes between two polls
        // makes the next poll return at once.
        if (Multi != nullptr) {
            Curl->MultiWakeup(Multi);
        }
    }
};

CurlWebTransport::CurlWebTransport(std::shared_ptr<engine::Engine> engine, std::size_t maxReplyBytes)
    : m_Engine(std::move(engine)),
      m_MaxReplyBytes(maxReplyBytes > 0 ? maxReplyBytes : DefaultMaxReplyBytes),
      m_Worker(std::make_unique<Worker>()),
      m_Pending(std::make_shared<Pending>()) {
    if (!m_Engine) {
        throw std::invalid_argument("CurlWebTransport needs the engine");
    }
    // The engine may go before the transport (the game's containers outlive it), so the ticker
    // takes itself off once the transport is gone instead of being removed by it.
    auto ticker = std::make_shared<int>(0);
    // Serves as the sign that the transport still exists. The ticker captures this as a plain
    // pointer, so it must check the sign before touching any member.
    std::weak_ptr<Pending> alive = m_Pending;
    *ticker =
        m_Engine->AddFrameTicker([this, alive, ticker, engine = m_Engine.get()](const engine::Time& time) {
            if (alive.expired()) {
                // The ticker's own id is known only after AddFrameTicker has returned, so it is
                // read through the shared int.
                engine->RemoveFrameTicker(*ticker);
                return;
            }
            EndTimedOut(time.GetRealtimeSinceStartup());
        });
}

// The order matters: ask the worker to stop, wait for it to take its handles off the multi handle,
// and only then clean that up. Joining also waits for a reply reader that is still running.
CurlWebTransport::~CurlWebTransport() {
    {
        std::lock_guard lock(m_Worker->Mutex);
        m_Worker->Stopping = true;
        m_Worker->Wake();
    }
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
    // Read without the lock, as the worker has ended by now. It is null when no transfer was ever
    // sent or libcurl could not be used.
    if (m_Worker->Multi != nullptr) {
        m_Worker->Curl->MultiCleanup(m_Worker->Multi);
    }
    // Completions still queued on the engine find nothing to call; the handlers are released
    // here, on the main thread.
    m_Pending->Transfers.clear();
}

// Call on the main thread. The completion comes in a later run of the engine's queue or from the
// frame ticker, not from inside this call, even when libcurl is known to be unavailable.
WebTransferId CurlWebTransport::Send(WebTransfer transfer, Completion completion) {
    const WebTransferId id = m_NextId++;
    // A time-out of 0 or less takes the default: sent at real time 12.0, the deadline is 42.0,
    // while 150 ms would give 12.15.
    const std::chrono::duration<double> timeout =
        transfer.Timeout.count() > 0 ? std::chrono::duration<double>(transfer.Timeout) : DefaultTimeout;
    // Noted before the handler is moved out of the transfer.
    const bool wantsProgress = static_cast<bool>(transfer.OnProgress);
    m_Pending->Transfers.emplace(id,
                                 Waiting{std::move(completion), std::move(transfer.OnProgress),
                                         m_Engine->GetTime().GetRealtimeSinceStartup() + timeout.count()});
    // The worker only learns that progress is asked for: the handler stays on this thread.
    transfer.OnProgress = nullptr;
    if (!m_Thread.joinable()) {
        m_Thread = std::thread([this] { Run(); });
    }
    std::lock_guard lock(m_Worker->Mutex);
    // Run sets this flag and fails the queued transfers under the same lock, so a transfer is
    // failed either there or here, not by both and not by neither.
    if (m_Worker->Unavailable) {
        Deliver(*m_Engine, m_Pending, id, Unavailable());
        return id;
    }
    if (wantsProgress) {
        m_Worker->WantsProgress.insert(id);
    }
    m_Worker->Queued.emplace_back(id, std::move(transfer));
    m_Worker->Wake();
    return id;
}

void CurlWebTransport::Cancel(WebTransferId id) {
    // Taking the entry out is what silences the transfer, results already posted included; telling
    // the worker only spares further traffic. An id that is unknown or has ended is ignored.
    if (m_Pending->Transfers.erase(id) == 0) {
        return;
    }
    CancelOnWorker(id);
}

void CurlWebTransport::CancelOnWorker(WebTransferId id) {
    std::lock_guard lock(m_Worker->Mutex);
    // The worker has returned by then, so nobody would empty the list.
    if (m_Worker->Unavailable) {
        return;
    }
    m_Worker->Cancelled.push_back(id);
    m_Worker->Wake();
}

void CurlWebTransport::EndTimedOut(double now) {
    // Ids are collected first because a completion may send or cancel transfers, and changing the
    // map would upset an iteration over it.
    std::vector<WebTransferId> due;
    for (const auto& [id, waiting] : m_Pending->Transfers) {
        if (waiting.Deadline <= now) {
            due.push_back(id);
        }
    }
    // The map has no useful order; ids count upwards, so sorting ends the transfers in the order
    // they were sent.
    std::sort(due.begin(), due.end());
    for (WebTransferId id : due) {
        // A completion told earlier in this loop may have cancelled it.
        auto found = m_Pending->Transfers.find(id);
        if (found == m_Pending->Transfers.end()) {
            continue;
        }
        Completion completion = std::move(found->second.Done);
        // Erased before the completion runs, so a late reply finds no entry and cannot complete
        // the transfer twice.
        m_Pending->Transfers.erase(found);
        CancelOnWorker(id);
        WebTransferResult result;
        result.Outcome = WebTransferOutcome::ConnectionError;
        result.TimedOut = true;
        result.Error = TimedOutText;
        if (completion) {
            completion(std::move(result));
        }
    }
}

WebTransferResult CurlWebTransport::Unavailable() {
    WebTransferResult result;
    result.Outcome = WebTransferOutcome::Failed;
    result.Error = "libcurl is not available";
    return result;
}

// Called from either thread. The posted task holds only a weak reference, so it does not keep
// Pending alive after the transport.
void CurlWebTransport::Deliver(engine::Engine& engine, std::weak_ptr<Pending> pending, WebTransferId id,
                               WebTransferResult result) {
    engine.PostToMainThread([pending = std::move(pending), id, result = std::move(result)]() mutable {
        auto alive = pending.lock();
        if (!alive) {
            return;
        }
        auto found = alive->Transfers.find(id);
        if (found == alive->Transfers.end()) {
            return;  // cancelled or timed out
        }
        // Moved out and erased before the call, since the completion may itself send a transfer
        // and so change the map.
        Completion completion = std::move(found->second.Done);
        alive->Transfers.erase(found);
        if (completion) {
            completion(std::move(result));
        }
    });
}

// The worker's whole life: open libcurl, then loop over taking orders, driving transfers,
// reporting finished ones and sleeping until something happens.
void CurlWebTransport::Run() {
    // Opened here, off the main thread: nothing waits for it.
    const CurlLibrary* curl = CurlLibrary::Get();
    CURLM* multi = curl != nullptr ? curl->MultiInit() : nullptr;
    {
        std::lock_guard lock(m_Worker->Mutex);
        m_Worker->Curl = curl;
        m_Worker->Multi = multi;
        if (multi == nullptr) {
            // What came before this fails now; Send fails what comes after.
            m_Worker->Unavailable = true;
            // Cancelled transfers may be among these; Deliver finds no entry for them and drops
            // the result.
            for (const auto& [id, transfer] : m_Worker->Queued) {
                Deliver(*m_Engine, m_Pending, id, Unavailable());
            }
            m_Worker->Queued.clear();
            return;
        }
    }
    // Held by pointer so that an entry keeps its address when the vector grows or closes a gap;
    // curl holds that address.
    std::vector<std::unique_ptr<Running>> running;
    auto post = [this](WebTransferId id, WebTransferResult result) {
        Deliver(*m_Engine, m_Pending, id, std::move(result));
    };
    auto progress = [&](WebTransferId id) {
        // The transport keeps the engine while its worker runs.
        return [engine = m_Engine.get(), pending = std::weak_ptr<Pending>(m_Pending), id](
                   std::uint64_t received, std::uint64_t total) {
            engine->PostToMainThread([pending, id, received, total] {
                auto alive = pending.lock();
                if (!alive) {
                    return;
                }
                auto found = alive->Transfers.find(id);
                if (found != alive->Transfers.end() && found->second.Progress) {
                    found->second.Progress(received, total);
                }
            });
        };
    };
    // The handle has to leave the multi handle before erasing the entry cleans it up.
    auto remove = [&](std::size_t index) {
        curl->MultiRemoveHandle(multi, running[index]->Easy);
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(index));
    };

    while (true) {
        std::vector<std::pair<WebTransferId, WebTransfer>> queued;
        std::vector<WebTransferId> cancelled;
        std::set<WebTransferId> wantsProgress;
        {
            std::lock_guard lock(m_Worker->Mutex);
            if (m_Worker->Stopping) {
                break;
            }
            // Swapping keeps the lock short: the main thread can go on queueing while the batch is
            // worked through.
            queued.swap(m_Worker->Queued);
            cancelled.swap(m_Worker->Cancelled);
            wantsProgress.swap(m_Worker->WantsProgress);
        }
        for (WebTransferId id : cancelled) {
            for (std::size_t i = 0; i < running.size(); ++i) {
                if (running[i]->Id == id) {
                    remove(i);
                    break;
                }
            }
            // A transfer sent and cancelled within one round is in both lists; dropping it here
            // means it never starts.
            std::erase_if(queued, [id](const auto& entry) { return entry.first == id; });
        }
        for (auto& [id, transfer] : queued) {
            auto entry = std::make_unique<Running>();
            entry->Id = id;
            entry->Transfer = std::move(transfer);
            entry->MaxBytes = m_MaxReplyBytes;
            if (wantsProgress.contains(id)) {
                entry->PostProgress = progress(id);
            }
            entry->Curl = curl;
            entry->Easy = curl->EasyInit();
            CURLcode code = entry->Easy != nullptr ? Configure(*entry) : CURLE_FAILED_INIT;
            if (code == CURLE_OK && curl->MultiAddHandle(multi, entry->Easy) != CURLM_OK) {
                code = CURLE_FAILED_INIT;
            }
            // A transfer that could not be set up is reported at once; its entry is freed at the
            // end of this round without having joined the running ones.
            if (code != CURLE_OK) {
                post(id, Finish(*entry, code));
                continue;
            }
            running.push_back(std::move(entry));
        }

        int active = 0;
        curl->MultiPerform(multi, &active);
        int left = 0;
        while (CURLMsg* message = curl->MultiInfoRead(multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            for (std::size_t i = 0; i < running.size(); ++i) {
                if (running[i]->Easy == message->easy_handle) {
                    // The result is read before the handle is removed, because removing it makes
                    // curl's message invalid.
                    post(running[i]->Id, Finish(*running[i], message->data.result));
                    remove(i);
                    break;
                }
            }
        }
        // Returns early on network activity, curl's own timers or a wake-up; 1000 ms is only the
        // longest sleep.
        curl->MultiPoll(multi, nullptr, 0, 1000, nullptr);
    }
    // Reached only when stopping: whatever still runs is aborted without a result, and the multi
    // handle is left empty for the destructor.
    while (!running.empty()) {
        remove(running.size() - 1);
    }
}

}  // namespace platform
