// Balance tables can come from downloaded bundles: the reader must survive any text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "values/CSVHelper.h"
#include "values/CSVTable.h"
#include "values/Decimal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the delimiter, the rest is the table.
    const char delimiter = static_cast<char>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const ProjectUtils::CSVTable table(text, delimiter);
    const auto& header = table.GetHeader();
    std::size_t total = 0;
    for (int walk = 0; walk < 2; ++walk) {
        for (const ProjectUtils::CSVTable::Row& row : table) {
            for (const auto& [caption, value] : row) {
                total += caption.size() + value.size();
                // every cell lies inside the text, or in the row's own rebuilt copy
                if (value.size() > text.size()) {
                    __builtin_trap();
                }
            }
            for (const std::string& caption : header) {
                std::string textValue;
                std::uint32_t number = 0;
                double real = 0;
                ProjectUtils::Decimal decimal;
                bool flag = false;
                ProjectUtils::CSVHelper::Read(row, caption, textValue);
                ProjectUtils::CSVHelper::Read(row, caption, number, 1u);
                ProjectUtils::CSVHelper::Read(row, caption, real);
                if (ProjectUtils::CSVHelper::Read(row, caption, decimal)) {
                    // a parsed decimal prints and reads back to the same value
                    ProjectUtils::Decimal back;
                    if (!ProjectUtils::Decimal::TryParse(decimal.ToString(), back) || !(back == decimal)) {
                        __builtin_trap();
                    }
                }
                ProjectUtils::CSVHelper::Read(row, caption, flag);
            }
        }
    }
    (void)total;
    return 0;
}
