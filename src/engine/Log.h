#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LogType.h"

namespace engine {

// The engine's log: every message goes to stderr and to the listeners (diagnostics capture them
// for bug reports). Safe to call from any thread; listeners run on the thread that logged.
class Log {
public:
    using Listener = std::function<void(LogType type, std::string_view message)>;
    using ListenerId = std::uint64_t;

    static void Write(LogType type, std::string_view message);
    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Exception(const std::exception& e);
    static void Exception(std::exception_ptr e);
    static void Assert(std::string_view message) { Write(LogType::Assert, message); }

    static ListenerId AddListener(Listener listener);
    static void RemoveListener(ListenerId id);

    // Tests silence the console while still seeing messages through listeners.
    static void SetConsoleEnabled(bool enabled);

private:
    struct Entry {
        ListenerId Id;
        Listener Callback;
    };
    static std::mutex& Mutex();
    static std::vector<Entry>& Listeners();
};

}  // namespace engine
