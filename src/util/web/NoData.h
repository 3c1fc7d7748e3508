#pragma once

namespace ProjectUtils {

// Asked for as the data type when a reply needs no "data".
struct NoData {
    friend bool operator==(NoData, NoData) = default;
};

}  // namespace ProjectUtils
