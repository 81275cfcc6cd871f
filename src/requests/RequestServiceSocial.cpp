// Clan, player-list and chat requests of the RequestService.
#include <string>

#include "assist/AssistController.h"
#include "assist/AutoTrainCommands.h"
#include "assist/MapTravel.h"
#include "net/Message.h"
#include "requests/RequestService.h"

namespace rpg {

// The order here is the order in which chat offers a text to the commands. resetChatCommands
// repeats this list, so a change to one belongs in the other.
std::array<RequestService::ChatCommand, 3> RequestService::chatCommands = {
    &MapTravel::Chat, &AssistController::Chat, &AutoTrainCommands::Chat};

// Overwrites all three slots, whatever they were set to in the meantime.
void RequestService::resetChatCommands() {
    chatCommands = {&MapTravel::Chat, &AssistController::Chat, &AutoTrainCommands::Chat};
}

// Commands get the text first, and the first one that returns true ends the method, so that text
// is not sent as chat and later commands do not see it.
void RequestService::chat(const std::string& text) {
    for (const ChatCommand& command : chatCommands) {
        // An empty slot is skipped instead of being called.
        if (command && command(text)) return;
    }
    run("chat", 44, Road::Game, [&](MessageWriter& w) { w.writeUTF(text); });
}

// This path does not consult chatCommands, so a command typed as a private message goes out as
// ordinary text. The id precedes the text in the body.
void RequestService::sendPrivateChat(const std::string& text, int32_t characterId) {
    run("private chat", -72, Road::Game, [&](MessageWriter& w) {
        w.writeInt(characterId);
        w.writeUTF(text);
    });
}

void RequestService::sendChatText71(const std::string& text) {
    run("chat text 71", -71, Road::Game, [&](MessageWriter& w) { w.writeUTF(text); });
}

// Kind 0 carries the text and kind 2 the id; with another kind both are ignored and only the kind
// byte is written.
void RequestService::sendClanNotice(int32_t kind, const std::string& text, int32_t id) {
    run("clan notice", -51, Road::Game, [&](MessageWriter& w) {
        w.writeByte(kind);
        if (kind == 0) {
            w.writeUTF(text);
        } else if (kind == 2) {
            w.writeInt(id);
        }
    });
}

void RequestService::answerClanNotice(int32_t noticeId) {
    run("clan notice answer", -54, Road::Game, [&](MessageWriter& w) { w.writeInt(noticeId); });
}

// The id goes before the choice, whereas answerChoice writes its choice before the id.
void RequestService::answerClanRequest(int32_t noticeId, int32_t choice) {
    run("clan request answer", -49, Road::Game, [&](MessageWriter& w) {
        w.writeInt(noticeId);
        w.writeByte(choice);
    });
}

void RequestService::sendClanRequest55() { run("clan request 55", -55, Road::Game, nullptr); }

void RequestService::requestClanMembers(int32_t clanId) {
    run("clan members", -50, Road::Game, [&](MessageWriter& w) { w.writeInt(clanId); });
}

void RequestService::sendClanMemberAction(int32_t memberId, int32_t choice) {
    run("clan member action", -56, Road::Game, [&](MessageWriter& w) {
        w.writeInt(memberId);
        w.writeByte(choice);
    });
}

void RequestService::searchClans(const std::string& text) {
    run("clan search", -47, Road::Game, [&](MessageWriter& w) { w.writeUTF(text); });
}

// Only kinds 2 and 4 carry the value and the text. For kind 3 the body is a single byte, even if
// the caller passed a text.
void RequestService::sendClanSetting(int32_t kind, int32_t value, const std::string& text) {
    run("clan setting", -46, Road::Game, [&](MessageWriter& w) {
        w.writeByte(kind);
        if (kind == 2 || kind == 4) {
            w.writeByte(value);
            w.writeUTF(text);
        }
    });
}

void RequestService::requestRankingList(const std::string& title, int32_t index) {
    run("ranking list", -96, Road::Game, [&](MessageWriter& w) {
        w.writeUTF(title);
        w.writeByte(index);
    });
}

// A characterId of -1 means that no character is named, and the body then ends after the kind.
void RequestService::sendPlayerList80(int32_t kind, int32_t characterId) {
    run("player list 80", -80, Road::Game, [&](MessageWriter& w) {
        w.writeByte(kind);
        if (characterId != -1) w.writeInt(characterId);
    });
}

// Here the kind, not the id, decides whether the id is written: with kind 1 an id of -1 is sent as
// it is, and with kind 0 an id of 25 is dropped.
void RequestService::sendPlayerList99(int32_t kind, int32_t characterId) {
    run("player list 99", -99, Road::Game, [&](MessageWriter& w) {
        w.writeByte(kind);
        if (kind == 1 || kind == 2) w.writeInt(characterId);
    });
}

void RequestService::sendPlayerAction18(int32_t characterId) {
    run("player action 18", 18, Road::Game, [&](MessageWriter& w) { w.writeInt(characterId); });
}

}  // namespace rpg
