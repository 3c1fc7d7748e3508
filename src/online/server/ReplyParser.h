#pragma once

#include <string>

#include "online/server/Response.h"

namespace SupportSystem {

// Reads a game-server reply body for the payload an operation expects. Never throws: a body that
// is not the envelope, or whose payload does not fit, gives -1003 with the reader's message.
class ReplyParser {
public:
    enum class Payload { UserData, CheckMailData, NoData };

    // The response for a non-empty body. A UserData payload arrives as a ServerState.
    static Response Parse(const Request& request, const std::string& body, Payload payload);
};

}  // namespace SupportSystem
