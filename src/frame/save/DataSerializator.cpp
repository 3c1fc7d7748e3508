#include "frame/save/DataSerializator.h"

#include <system_error>

namespace SaveSystem {

void DataSerializator::Reset(const std::filesystem::path& filePath) {
    std::error_code error;
    std::filesystem::remove(filePath, error);
    if (error) {
        throw std::filesystem::filesystem_error("Cannot delete", filePath, error);
    }
}

void DataSerializator::WriteText(const Json& json, const std::filesystem::path& filePath) {
    // Invalid UTF-8 in a text is replaced rather than failing every write from then on.
    if (!platform::WriteFileAtomically(filePath, json.dump(-1, ' ', false, Json::error_handler_t::replace))) {
        throw std::runtime_error("Cannot write " + filePath.string());
    }
}

}  // namespace SaveSystem
