#include "currencies/tickets/UserPropsSource.h"

#include <string>

namespace Tickets {

void UserPropsSource::GetUserProps(Statistics::UserProps& props) {
    props.insert_or_assign(std::string(TicketsProperty), Statistics::UserPropValue(m_Balance->Value()));
}

}  // namespace Tickets
