#pragma once

#include <cstdint>
#include <memory>

#include "net/Fwd.h"

namespace rpg {

class ClanMember;

// A member row of the clan messages: the own clan's rows carry a fourth figure, those of a
// listed clan and of the member updates do not.
std::shared_ptr<ClanMember> readClanMember(Message& message, bool withFourthValue);
// One clan notice, read and put into the notice list at the position (-1 the end, else the
// front). A notice that fails to read is logged and dropped, and the message goes on.
void readClanNotice(Message& message, int32_t position);

}  // namespace rpg
