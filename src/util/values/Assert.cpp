/*
 * Keeps one handler behind a mutex and turns a failed check into a message for it.
 * SetFailureHandler swaps the handler and returns the old one; ReportFailure builds the text and
 * falls back to stderr when the handler is empty.
 */
#include "util/values/Assert.h"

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

void Assert::ReportFailure(std::string_view check, const std::source_location& where) {
    std::string message = "Assertion failed: ";
    message += check;
    message += " at ";
    message += where.file_name();
    message += ':';
    message += std::to_string(where.line());
    message += " (";
    message += where.function_name();
    message += ')';
    FailureHandler handler;
    {
        // The handler is copied here and called after the lock is released: the mutex is not
        // recursive, so a handler that called SetFailureHandler would otherwise lock it twice.
        std::lock_guard lock(HandlerMutex());
        handler = Handler();
    }
    if (handler) {
        handler(message);
    } else {
        WriteToStderr(message);
    }
}

}  // namespace DebugUtils
