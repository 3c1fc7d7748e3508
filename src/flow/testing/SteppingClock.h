#pragma once

namespace ProjectUtils::Testing {

// A real clock that moves by Step seconds every time it is read, so a test can make every part
// of work look slow.
class SteppingClock final : public platform::IRealClock {
public:
    double Now() const override {
        m_Now += Step;
        return m_Now;
    }
    void Advance(double seconds) { m_Now += seconds; }

    double Step = 0.0;

private:
    mutable double m_Now = 100.0;
};

}  // namespace ProjectUtils::Testing
