/*
 * Keeps a stack of the work in progress on each thread. FrameScope pushes and pops its entries,
 * while the other functions read it to find cycles, tell who is asking and describe the chain in
 * errors.
 */
#include "di/detail/FrameScope.h"

#include <string>
#include <string_view>
#include <vector>

#include "di/ResolveError.h"
#include "di/TypeId.h"
#include "di/detail/Frame.h"

namespace di::detail {

namespace {

std::vector<Frame>& Frames() {
    thread_local std::vector<Frame> frames;
    return frames;
}

// Two frames clash when they resolve the same statement, or build the same single class in the
// same container through different statements. The null checks keep frames without a target or
// single from matching each other.
bool SameWork(const Frame& a, const Frame& b) {
    if (a.Target && a.Target == b.Target) {
        return true;
    }
    return a.Single && a.Single == b.Single && a.Owner == b.Owner;
}

}  // namespace

FrameScope::FrameScope(const Frame& frame, TypeId requested) {
    std::vector<Frame>& frames = Frames();
    // The check comes before the push because a throwing constructor runs no destructor, so a
    // pushed frame would stay on the stack.
    for (const Frame& open : frames) {
        if (SameWork(open, frame)) {
            throw MakeError(requested, "circular dependency");
        }
    }
    frames.push_back(frame);
}

// Removes the last frame whichever it is, so scopes must end in the reverse order of their
// creation.
FrameScope::~FrameScope() {
    Frames().pop_back();
}

TypeId CurrentConsumer() {
    const std::vector<Frame>& frames = Frames();
    return frames.empty() ? nullptr : frames.back().Consumer;
}

ResolveError MakeError(TypeId type, std::string_view detail) {
    std::string message = "Cannot resolve " + TypeName(type);
    if (!detail.empty()) {
        message += ": ";
        message += detail;
    }
    std::string chain;
    const std::vector<Frame>& frames = Frames();
    // Walks from the innermost frame outwards: Ticker opened first and GameLoop second reads
    // "GameLoop <- Ticker".
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        if (!it->Shown) {
            continue;
        }
        if (!chain.empty()) {
            chain += " <- ";
        }
        chain += TypeName(it->Consumer);
    }
    if (!chain.empty()) {
        message += " (while building " + chain + ")";
    }
    return ResolveError(message);
}

}  // namespace di::detail
