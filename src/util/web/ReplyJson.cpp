#include "util/web/ReplyJson.h"

#include <stdexcept>
#include <string>

namespace ProjectUtils {

nlohmann::json ReplyJson::Parse(std::string_view text, int maxNesting) {
    using Event = nlohmann::json::parse_event_t;
    // The depth handed over is that of the value being opened: 0 for the outermost.
    auto limit = [maxNesting](int depth, Event event, nlohmann::json&) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= maxNesting) {
            throw std::invalid_argument("the reply nests deeper than " + std::to_string(maxNesting) +
                                        " levels");
        }
        return true;
    };
    return nlohmann::json::parse(text.begin(), text.end(), limit);
}

}  // namespace ProjectUtils
