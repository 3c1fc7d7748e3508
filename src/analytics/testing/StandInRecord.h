/*
 * Gives a test an analytics record inside a temporary folder and reads it back as parsed JSON.
 * Lines reads the file afresh on every call, so it shows what has been written up to then.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsRecord.h"
#include "platform/testing/TempFolder.h"

namespace Statistics::Testing {

// The analytics stand-ins' record in a folder of its own, read back line by line.
class StandInRecord {
public:
    using Json = nlohmann::ordered_json;

    // A file that can't be opened gives an empty list; a blank or malformed line makes the parser
    // throw.
    static std::vector<Json> Read(const std::filesystem::path& file) {
        std::vector<Json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(Json::parse(line));
        }
        return lines;
    }
    std::vector<Json> Lines() const { return Read(Record->File()); }
    // The lines of one service.
    std::vector<Json> Lines(std::string_view service) const {
        std::vector<Json> lines;
        for (Json& line : Lines()) {
            if (line["service"] == service) {
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }
    void Clear() const { std::filesystem::remove(Record->File()); }

    // Must stay declared before Record, whose initializer uses its path.
    platform::testing::TempFolder Folder;
    std::shared_ptr<platform::AnalyticsRecord> Record =
        std::make_shared<platform::AnalyticsRecord>(Folder.Path() / "analytics.jsonl");
};

}  // namespace Statistics::Testing
