/*
 * Hands a web or mail address to an external program and reports whether that program could be
 * started. Open first filters the address by scheme and control characters, then looks up the
 * program, and only then forks. The calling process forks a middle process, which forks the
 * process that becomes the opener, so the wait here lasts only as long as the middle one lives.
 */
#include "platform/UrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "engine/Log.h"
#include "engine/resources/PathCheck.h"

namespace platform {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The program's full path: as given when it names a path, else the first match on PATH.
std::string FindProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        return ::access(program.c_str(), X_OK) == 0 ? program : std::string();
    }
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        auto colon = folders.find(':');
        // Without a colon left, substr takes the whole rest, so the last folder is tried before
        // the loop ends. An empty entry means the current folder: "/a::/b" tries "/a", "." and
        // "/b".
        std::string_view folder = folders.substr(0, colon);
        std::string candidate = std::string(folder.empty() ? "." : folder) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (colon == std::string_view::npos) {
            return {};
        }
        folders.remove_prefix(colon + 1);
    }
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (!StartsWithIgnoringCase(url, "http://") && !StartsWithIgnoringCase(url, "https://") &&
        !StartsWithIgnoringCase(url, "mailto:")) {
        return false;
    }
    for (char c : url) {
        // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up would be negative
        // and count as control characters.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

XdgUrlOpener::XdgUrlOpener(std::string program) : m_Program(std::move(program)) {}

bool XdgUrlOpener::Open(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        engine::Log::Warning("[UrlOpener] Refused to open \"" + engine::Printable(url) + "\"");
        return false;
    }
    std::string program = FindProgram(m_Program);
    if (program.empty()) {
        engine::Log::Warning("[UrlOpener] " + m_Program + " not found, cannot open the address");
        return false;
    }
    // Everything the child needs is prepared before fork: after it only exec and _exit run.
    std::string argument(url);
    // The pointers lead into program and argument, so both must stay alive and unchanged until
    // exec; execv needs the closing null.
    std::vector<char*> argv{program.data(), argument.data(), nullptr};

    pid_t child = ::fork();
    if (child < 0) {
        engine::Log::Error("[UrlOpener] Cannot start " + program);
        return false;
    }
    if (child == 0) {
        // The middle process exits at once so the opener is adopted by init and never left
        // as a zombie of the game.
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait; it is repeated so that status is filled in and the middle
    // process is reaped.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Exit code 1 means the second fork failed. The 127 of a failed exec belongs to the grandchild
    // and does not arrive here, so true means that a process was started.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        engine::Log::Error("[UrlOpener] Cannot start " + program);
        return false;
    }
    return true;
}

}  // namespace platform
