#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rpg {

// Travel between maps by itself: the travel chat commands, the per-tick entry, the texts
// that end a journey, and the hooks of the capsule destination list. The graph is
// MapGraph, the route MapPathFinder and the journey MapTravelRunner.
class MapTravel {
public:
    // The command words and the texts they answer with.
    static constexpr const char* TRAVEL_WORD = "travel";
    static constexpr const char* HIDDEN_CAPSULE_WORD = "capsule193";
    static constexpr const char* CAPSULE_WORD = "capsule194";
    static constexpr const char* HIDDEN_CAPSULE_PREFIX = "Quiet capsule for travel: ";
    static constexpr const char* CAPSULE_PREFIX = "Capsule for travel: ";
    static constexpr const char* STOPPED_TEXT = "Travel stopped.";
    // Texts of the server that end a journey: the first as a whole, the others inside the
    // lower-cased text.
    static constexpr const char* STOP_TEXT = "You cannot travel from here.";
    static constexpr const char* STOP_PART_A = "cannot enter";
    static constexpr const char* STOP_PART_B = "not allowed to go";

    // A journey is running; the runner is ticked only while it is set.
    static bool travelActive;
    // The side panel's capsule list holds our destination rows, not the server's list.
    static bool destinationListShown;
    // False while the graph waits for a capsule list that must not be shown.
    static bool showCapsuleList;
    static bool useItem193;
    static bool useItem194;
    // The map on which the last capsule row was chosen.
    static int32_t capsuleOriginMap;

    // Offered every chat line first: true when it was a travel command and must not be sent.
    static bool Chat(const std::string& text);
    // On Main's fixed tick, after the canvas update and the chat-keyboard poll.
    static void Update();
    // Every text the info panel is asked to show, before it does anything else.
    static void Info(const std::string& text);
    // After the dispatcher has filled the side panel's capsule list from the server.
    static void onCapsuleList();
    // A row of the capsule-list content was chosen while the own character lives.
    static void onCapsuleRowChosen(int32_t row);
    // The map entry's recovery when the map information could not be read.
    static void enterMapAfterFailure();
    // The travel destination menu (the groups, then a row of the chosen group).
    static void showGroupMaps(const std::vector<int32_t>& mapIds);
    static void showDestinationMenu();

    // True when the text is the word followed by a decimal int32 (white space around it and
    // a sign allowed).
    static bool isCommandWithArg(const std::string& text, const std::string& word);
    static std::optional<int32_t> commandArg(const std::string& text, const std::string& word);
    // One code point to one code point, whatever the locale.
    static std::string lowerCase(const std::string& text);

    static void resetStatics();
};

}  // namespace rpg
