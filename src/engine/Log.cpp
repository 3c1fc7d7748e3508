/*
 * Sends a message to stderr, if the console is on, and then to the registered listeners on the
 * calling thread. One mutex guards the listener list, while the console switch and the id counter
 * are atomics and need no lock. Exceptions are turned into text and take the same path.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>

namespace engine {

namespace {
std::atomic<bool> g_ConsoleEnabled{true};
std::atomic<Log::ListenerId> g_NextId{1};
}  // namespace

std::mutex& Log::Mutex() {
    // Built on first use, so a static initialiser in another source file can already log.
    static std::mutex mutex;
    return mutex;
}

std::vector<Log::Entry>& Log::Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}

void Log::Write(LogType type, std::string_view message) {
    if (g_ConsoleEnabled.load()) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(type).size()), ToString(type).data(),
                     static_cast<int>(message.size()), message.data());
    }
    // Callbacks run on a copy with the mutex released, because it is not recursive and a listener
    // calling AddListener would otherwise lock it twice. A listener removed in the meantime can
    // still receive this message.
    std::vector<Entry> listeners;
    {
        std::lock_guard lock(Mutex());
        listeners = Listeners();  // a listener may add or remove listeners
    }
    for (auto& entry : listeners) {
        entry.Callback(type, message);
    }
}

void Log::Exception(const std::exception& e) {
    Write(LogType::Exception, e.what());
}

void Log::Exception(std::exception_ptr e) {
    try {
        // A null pointer logs nothing. Rethrowing is how the stored exception's type is recovered.
        if (e) {
            std::rethrow_exception(e);
        }
    } catch (const std::exception& ex) {
        Exception(ex);
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

Log::ListenerId Log::AddListener(Listener listener) {
    std::lock_guard lock(Mutex());
    ListenerId id = g_NextId++;
    Listeners().push_back({id, std::move(listener)});
    return id;
}

void Log::RemoveListener(ListenerId id) {
    std::lock_guard lock(Mutex());
    auto& list = Listeners();
    std::erase_if(list, [id](const Entry& e) { return e.Id == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    g_ConsoleEnabled = enabled;
}

}  // namespace engine
