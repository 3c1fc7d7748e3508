/*
 * Prints an object argument by handing its stored bytes or shared pointer to the typed function
 * kept in m_Text; other arguments give an empty text.
 */
#include "util/text/FormatArg.h"

namespace TextUtils {

std::string FormatArg::ObjectText() const {
    if (m_Text == nullptr) {
        return {};
    }
    if (auto inline_ = std::get_if<Inline>(&m_Value)) {
        return m_Text(inline_->Bytes);
    }
    if (auto shared = std::get_if<std::shared_ptr<const void>>(&m_Value)) {
        return m_Text(shared->get());
    }
    return {};
}

}  // namespace TextUtils
