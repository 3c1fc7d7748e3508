/*
 * Formats a failed check into one line and hands it to the installed handler, or to stderr when
 * none is set. The handler is process-wide state, and one mutex guards both replacing and reading
 * it.
 */
#include "values/Assert.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace DebugUtils {

namespace {

std::mutex& HandlerMutex() {
    static std::mutex mutex;
    return mutex;
}

Assert::FailureHandler& Handler() {
    // Built on first use, so a check run from another file's static initializer finds it ready.
    static Assert::FailureHandler handler;
    return handler;
}

void WriteToStderr(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace

Assert::FailureHandler Assert::SetFailureHandler(FailureHandler handler) {
    std::lock_guard lock(HandlerMutex());
    FailureHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

void Assert::ReportFailure(std::string_view check, const CallSite& where) {
    std::string message = "Assertion failed: ";
    message += check;
    message += " at ";
    message += where.File;
    message += ':';
    message += std::to_string(where.Line);
    message += " (";
    message += where.Function;
    message += ')';
    FailureHandler handler;
    {
        std::lock_guard lock(HandlerMutex());
        // Copied so the call happens outside the lock; a handler that itself fails a check would
        // otherwise deadlock on the non-recursive mutex.
        handler = Handler();
    }
    if (handler) {
        handler(message);
    } else {
        WriteToStderr(message);
    }
}

}  // namespace DebugUtils
