#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

// Silences the console and keeps every log line of the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors;  // errors and exceptions
    std::vector<std::string> Warnings;

private:
    std::uint64_t m_Id;
};

}  // namespace engine::testing
