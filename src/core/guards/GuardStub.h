#pragma once

#include <string>

#include "core/guards/IGuard.h"

namespace GameCore {

// Open, or closed when made so; either for good.
class GuardStub final : public IGuard {
public:
    explicit GuardStub(std::string tag, bool open = true) : m_Tag(std::move(tag)), m_Open(open) {}

    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override { return m_Open; }

private:
    std::string m_Tag;
    bool m_Open;
};

}  // namespace GameCore
