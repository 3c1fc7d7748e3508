/*
 * Answers the two region questions with values fixed at construction, so a test can set them
 * independently of each other.
 */
#pragma once

#include "frame/session/IRegionQuery.h"

namespace Statistics::Testing {

class FixedRegion final : public IRegionQuery {
public:
    FixedRegion(bool ipBased, bool us) : m_IPBased(ipBased), m_US(us) {}
    bool IsIPBased() const override { return m_IPBased; }
    bool IsUSRegion() const override { return m_US; }

private:
    bool m_IPBased;
    bool m_US;
};

}  // namespace Statistics::Testing
