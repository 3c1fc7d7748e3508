/*
 * Turns a reply body into a typed response. The envelope's status is checked first, then whether a
 * payload is expected and present, and only then is the data read. Standard exceptions from the
 * readers become a failed response, so callers look at the response instead of catching.
 */
#include "online/server/ReplyParser.h"

#include <exception>

#include "online/server/Letter.h"
#include "online/server/ServerState.h"
#include "online/server/UserData.h"
#include "util/web/NoData.h"
#include "util/web/WebReplyEnvelope.h"

namespace SupportSystem {

Response ReplyParser::Parse(const Request& request, const std::string& body, Payload payload) {
    try {
        ProjectUtils::WebReplyEnvelope envelope = ProjectUtils::WebReplyEnvelope::Read(body);
        if (!Response::IsSuccess(envelope.Status)) {
            return Response::Failure(request, body, envelope.Status, std::move(envelope.Error));
        }
        // Decided before the data check, so a successful reply without data is accepted here.
        if (payload == Payload::NoData) {
            return Response::Success(request, body, ProjectUtils::NoData{});
        }
        if (!envelope.Data) {
            return Response::Failure(request, body, Error::NoData);
        }
        if (payload == Payload::CheckMailData) {
            return Response::Success(request, body, CheckMailData::Read(*envelope.Data));
        }
        // Payload kinds not handled above are read as user data.
        return Response::Success(request, body, ServerState::From(UserData::Read(*envelope.Data)));
    } catch (const std::exception& e) {
        return Response::Failure(request, body, Error::JsonNotParsed(e.what()));
    }
}

}  // namespace SupportSystem
