#pragma once

namespace rpg {

class Message;

// -76: the own achievement list (sub-code 0, with the skills tab's note after the entries
// when the server sends one) or one entry claimed (sub-code 1, by index).
void readAchievementList(Message& message);

}  // namespace rpg
