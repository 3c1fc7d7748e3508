#pragma once

#include <string>

#include "core/guards/IGuard.h"

namespace GameCore {

// Always open.
class GuardStub final : public IGuard {
public:
    explicit GuardStub(std::string tag) : m_Tag(std::move(tag)) {}

    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override { return true; }

private:
    std::string m_Tag;
};

}  // namespace GameCore
