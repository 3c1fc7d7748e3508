/*
 * Resolves references and line feed escapes in one scan from left to right, copying plain runs and
 * stopping at backslashes and parentheses. Text brought in from the table goes straight to the
 * output and is not scanned again, so entries that refer to each other cannot loop. Without a
 * table, references stay as written and escapes still work.
 */
#include "util/localization/LocalizationPatternBuilder.h"

namespace LocalizationUtils {

namespace {

constexpr std::string_view Special = "\\()";

}  // namespace

LocalizationPatternBuilder::LocalizationPatternBuilder(std::shared_ptr<const TranslationTable> table)
    : m_Table(std::move(table)) {}

bool LocalizationPatternBuilder::TryBuild(std::string_view pattern, std::string& result) const {
    // The output is emptied before the pattern is read, so the pattern must not be a view into it.
    result.clear();
    result.reserve(pattern.size());
    bool replaced = false;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        std::size_t next = pattern.find_first_of(Special, pos);
        if (next == std::string_view::npos) {
            result.append(pattern, pos);
            break;
        }
        result.append(pattern, pos, next - pos);
        char ch = pattern[next];
        if (ch == Backslash) {
            if (next + 1 >= pattern.size()) {
                result += Backslash;
                pos = next + 1;
            } else if (pattern[next + 1] == 'n' || pattern[next + 1] == 'N') {
                result += '\n';
                replaced = true;
                pos = next + 2;
            } else {
                // Both characters are consumed together, so the "(" of "\(" is never seen as an
                // opening.
                result.append(pattern, next, 2);
                pos = next + 2;
            }
            continue;
        }
        if (ch == CloseReference) {
            result += CloseReference;
            pos = next + 1;
            continue;
        }
        // An opening parenthesis: the next special character decides.
        std::size_t end = pattern.find_first_of(Special, next + 1);
        if (end == std::string_view::npos) {
            result.append(pattern, next);
            break;
        }
        // Another "(" or a backslash came first, so this parenthesis is plain and the scan resumes
        // at that character: "((GUI/Yes)" gives "(Yes".
        if (pattern[end] != CloseReference) {
            result.append(pattern, next, end - next);
            pos = end;
            continue;
        }
        std::string_view key = pattern.substr(next + 1, end - next - 1);
        if (const std::string* text = m_Table != nullptr ? m_Table->Find(key) : nullptr) {
            result += *text;
            replaced = true;
        } else {
            result.append(pattern, next, end + 1 - next);
        }
        pos = end + 1;
    }
    return replaced;
}

std::string LocalizationPatternBuilder::Build(std::string_view pattern) const {
    std::string result;
    TryBuild(pattern, result);
    return result;
}

}  // namespace LocalizationUtils
