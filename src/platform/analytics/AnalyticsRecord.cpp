/*
 * Turns service calls into JSON lines and appends them to one file that stays open between calls.
 * Write and WriteAll build the text through Line without a lock, then AppendOrWarn takes the mutex
 * and Append does the file work. Append and Close take no lock themselves, so new callers must
 * hold the mutex.
 */
#include "platform/analytics/AnalyticsRecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <system_error>

#include "platform/Files.h"

namespace platform {

AnalyticsRecord::AnalyticsRecord(const DataFolder& folder)
    : AnalyticsRecord(folder.Path() / FolderName / FileName) {}

AnalyticsRecord::AnalyticsRecord(std::filesystem::path file) : m_File(std::move(file)) {}

AnalyticsRecord::~AnalyticsRecord() {
    Close();
}

void AnalyticsRecord::Close() {
    if (m_Descriptor >= 0) {
        ::close(m_Descriptor);
        m_Descriptor = -1;
    }
}

bool AnalyticsRecord::Append(const std::string& lines) {
    struct stat named {};
    // The descriptor follows the file, the name may not: after a rename over it, writes would land
    // in a file nobody can reach by name. The open descriptor keeps its inode in use, so a new
    // file on that device can't have the same number.
    if (m_Descriptor >= 0 &&
        (::stat(m_File.c_str(), &named) != 0 || named.st_dev != m_Device || named.st_ino != m_Inode)) {
        Close();
    }
    if (m_Descriptor < 0) {
        std::error_code error;
        m_Descriptor = OpenDataFileForAppend(m_File, error);
        struct stat opened {};
        if (m_Descriptor < 0 || ::fstat(m_Descriptor, &opened) != 0) {
            Close();
            return false;
        }
        m_Device = opened.st_dev;
        m_Inode = opened.st_ino;
    }
    // One write for the lines, so that lines of two records on one file never interleave.
    std::size_t done = 0;
    while (done < lines.size()) {
        // A write may take only part: with 100 of 250 bytes written, the next round starts at 100
        // and asks for 150. A signal before the first byte only repeats the round.
        const ssize_t written = ::write(m_Descriptor, lines.data() + done, lines.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

std::string AnalyticsRecord::Line(std::string_view service, std::string_view call,
                                  const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["service"] = service;
    line["call"] = call;
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) {
            // Fields named "service" or "call" would replace the values set above.
            line[key] = value;
        }
    }
    // Line breaks inside strings come out escaped, so one call stays one line. Invalid UTF-8 is
    // replaced instead of making dump throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

void AnalyticsRecord::AppendOrWarn(const std::string& lines) {
    std::lock_guard lock(m_Mutex);
    // One warning per record; later calls still try to write.
    if (!Append(lines) && !m_WarnedOnce) {
        m_WarnedOnce = true;
        std::cerr << "The analytics stand-ins cannot write " << m_File.string() << "\n";
    }
}

void AnalyticsRecord::Write(std::string_view service, std::string_view call,
                            const nlohmann::ordered_json& fields) {
    AppendOrWarn(Line(service, call, fields));
}

void AnalyticsRecord::WriteAll(std::string_view service, std::string_view call,
                               std::span<const nlohmann::ordered_json> calls) {
    std::string lines;
    for (const nlohmann::ordered_json& fields : calls) {
        lines += Line(service, call, fields);
    }
    if (!lines.empty()) {
        AppendOrWarn(lines);
    }
}

std::string AnalyticsRecord::Mask(std::string_view secret) {
    if (secret.empty()) {
        return {};
    }
    if (secret.size() <= 4) {
        return "*****";
    }
    return "*****" + std::string(secret.substr(secret.size() - 4));
}

}  // namespace platform
