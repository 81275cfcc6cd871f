// NPC, menu and prompt requests of the RequestService: the player's answers to what the
// server put on the screen.
#include <string>

#include "app/GameCanvas.h"
#include "core/Fault.h"
#include "ui/TextField.h"
#include "model/Item.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "ui/MessageDialog.h"

namespace rpg {

// The three values go out as bytes in parameter order. The lambda captures the parameters by
// reference, here and in the methods below, so it must not be called after the method has
// returned.
void RequestService::menu(int32_t npcId, int32_t menuId, int32_t optionId) {
    run("menu", 22, Road::Game, [&](MessageWriter& w) {
        w.writeByte(npcId);
        w.writeByte(menuId);
        w.writeByte(optionId);
    });
}

// The template id goes as a short here and in chooseNpcOption, while menu writes its npcId as a
// single byte, so the two ids are not interchangeable on the wire.
void RequestService::requestNpcMenu(int32_t npcTemplateId) {
    run("npc menu", 33, Road::Game, [&](MessageWriter& w) { w.writeShort(npcTemplateId); });
}

void RequestService::chooseNpcOption(int32_t npcTemplateId, int32_t index) {
    run("npc option", 32, Road::Game, [&](MessageWriter& w) {
        w.writeShort(npcTemplateId);
        w.writeByte(index);
    });
}

void RequestService::chooseMenuCommand(int32_t value) {
    run("menu command", 27, Road::Game, [&](MessageWriter& w) { w.writeShort(value); });
}

// The short comes before the text, and an empty text is still written as a string.
void RequestService::answerInputPrompt(int32_t value, const std::string& text) {
    run("input prompt", 88, Road::Game, [&](MessageWriter& w) {
        w.writeShort(value);
        w.writeUTF(text);
    });
}

// The count goes first, in one byte, followed by the text of each field in list order. An empty
// list still sends the count 0.
void RequestService::sendFormFields(const std::vector<TextFieldPtr>& fields) {
    run("form fields", -125, Road::Game, [&](MessageWriter& w) {
        w.writeByte(int32_t(fields.size()));
        for (const TextFieldPtr& field : fields) w.writeUTF(deref(field).getText());
    });
}

// The kind decides what follows it: kinds 1 and 2 carry first and second, kind 0 carries
// characterId, and other kinds go as the lone kind byte. With kind 0 and characterId 512 the body
// is byte 0 and int 512; first and second are ignored.
void RequestService::answerPrompt(int32_t kind, int32_t characterId, int32_t first, int32_t second) {
    run("prompt answer", -57, Road::Game, [&](MessageWriter& w) {
        w.writeByte(kind);
        if (kind == 1 || kind == 2) {
            w.writeInt(first);
            w.writeInt(second);
        } else if (kind == 0) {
            w.writeInt(characterId);
        }
    });
}

// Unlike answerPrompt, this layout is the same for every kind.
void RequestService::answerChoice(int32_t kind, int32_t choice, int32_t id) {
    run("choice answer", -59, Road::Game, [&](MessageWriter& w) {
        w.writeByte(kind);
        w.writeByte(choice);
        w.writeInt(id);
    });
}

// This uses message number 37 directly, whereas sendCode37 builds its message with
// newGameDataRequest(37), so the two are different requests.
void RequestService::sendActionInt37(int32_t value) {
    run("action 37", 37, Road::Game, [&](MessageWriter& w) { w.writeInt(value); });
}

void RequestService::sendActionInt77(int32_t value) {
    run("action 77", 77, Road::Game, [&](MessageWriter& w) { w.writeInt(value); });
}

void RequestService::sendActionInt76(int32_t value) {
    run("action 76", 76, Road::Game, [&](MessageWriter& w) { w.writeInt(value); });
}

void RequestService::sendActionText53(const std::string& text) {
    run("action 53", 53, Road::Game, [&](MessageWriter& w) { w.writeUTF(text); });
}

void RequestService::sendActionText17(const std::string& text) {
    run("action 17", 17, Road::Game, [&](MessageWriter& w) { w.writeUTF(text); });
}

void RequestService::sendAction50() { run("action 50", 50, Road::Game, nullptr); }

void RequestService::sendItemSlots(const std::vector<ItemPtr>& items) {
    // The wait message stays up until the server answers (or closes itself).
    if (GameCanvas::messageDialog) GameCanvas::messageDialog->showWaitMessage();
    // Null entries are skipped and no count is written, so bag indexes 4, null, 9 give the two
    // bytes 4 and 9.
    run("item slots", 13, Road::Game, [&](MessageWriter& w) {
        for (const ItemPtr& item : items) {
            if (item) w.writeByte(item->bagIndex);
        }
    });
}

// The id is written before the text, the reverse of the parameter order. The first lambda builds
// the message and the second fills it.
void RequestService::sendTextWithId(const std::string& text, int32_t id) {
    runOn("text with id", [] { return newGameDataRequest(18); }, [&](MessageWriter& w) {
        w.writeInt(id);
        w.writeUTF(text);
    });
}

void RequestService::sendCode37(int32_t value) {
    runOn("code 37", [] { return newGameDataRequest(37); }, [&](MessageWriter& w) { w.writeInt(value); });
}

void RequestService::sendNumber39(int32_t value) {
    runOn("number 39", [] { return newGameDataRequest(39); }, [&](MessageWriter& w) { w.writeInt(value); });
}

void RequestService::sendCode41(int32_t value) {
    runOn("code 41", [] { return newGameDataRequest(41); }, [&](MessageWriter& w) { w.writeInt(value); });
}

}  // namespace rpg
