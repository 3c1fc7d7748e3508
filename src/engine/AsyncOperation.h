#pragma once

namespace engine {

// Work that completes over several frames (a scene load, a download). A routine that yields one
// resumes once it is done.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    virtual bool IsDone() const = 0;
    // 0 to 1.
    virtual float GetProgress() const = 0;
};

}  // namespace engine
