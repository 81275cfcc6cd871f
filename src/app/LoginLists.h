#pragma once

namespace rpg {

// What the server told one login and the client keeps in lists outside the world's own:
// the boss rows, the world's scrolling notices, the side panel's player, ranking and item
// lists, the private messages, a trade's offers, the collection and the reward list. It
// goes whenever the player leaves the world (a log-out, a lost connection, the way back to
// the start menu), so the next login never shows what an earlier one was told. The boss
// sightings stay: they are the run's record of bosses.
class LoginLists {
public:
    static void clear();
};

}  // namespace rpg
