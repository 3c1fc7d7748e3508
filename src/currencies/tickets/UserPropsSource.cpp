/*
 * Writes the current count without marking it as reported; that is left to MarkAsReported.
 */
#include "currencies/tickets/UserPropsSource.h"

#include <string>

namespace Tickets {

void UserPropsSource::GetUserProps(Statistics::UserProps& props) {
    props.InsertOrAssign(std::string(TicketsProperty), Statistics::UserPropValue(m_Balance->Value()));
}

}  // namespace Tickets
