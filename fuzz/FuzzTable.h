#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "values/CSVTable.h"

// A table from a fuzzing input: its first byte picks one of the headers (the real one lets most
// inputs reach the rows; an empty one leaves the header to the input), the rest is the text. None
// for an empty input.
template <std::size_t Count>
std::shared_ptr<const ProjectUtils::CSVTable> FuzzTable(const uint8_t* data, size_t size,
                                                        const char* const (&headers)[Count]) {
    if (size == 0) {
        return nullptr;
    }
    const std::string text = std::string(headers[data[0] % Count]) +
                             std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    return std::make_shared<const ProjectUtils::CSVTable>(text, ',');
}
