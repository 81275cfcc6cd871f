// Item, shop and trade requests of the RequestService.
#include <string>

#include "core/Fault.h"
#include "core/IntOps.h"
#include "model/Character.h"
#include "model/Item.h"
#include "net/Log.h"
#include "net/Message.h"
#include "requests/RequestService.h"

namespace rpg {

void RequestService::useItem(int32_t where, int32_t how, int32_t slot, int32_t templateId) {
    // Checked before run, so for a dead character no message is built at all.
    if (Character::myCharacter()->actionState == Character::STATE_DEAD) return;
    run("use item", -43, Road::Game, [&](MessageWriter& w) {
        w.writeByte(where);
        w.writeByte(how);
        w.writeByte(slot);
        // Slot 255 names the item by its template instead of its place in the bag.
        if (toByte(slot) == -1) w.writeShort(templateId);
    });
}

void RequestService::sendItemAction(int32_t kind, int32_t slot) {
    run("item action", -40, Road::Game, [&](MessageWriter& w) {
        w.writeByte(kind);
        w.writeByte(slot);
    });
}

void RequestService::sendSellStep(int32_t step, int32_t flag, int32_t value) {
    run("sell step", 7, Road::Game, [&](MessageWriter& w) {
        w.writeByte(step);
        w.writeByte(flag);
        w.writeShort(value);
    });
}

void RequestService::buyItem(int32_t kind, int32_t id, int32_t count) {
    run("buy item", 6, Road::Game, [&](MessageWriter& w) {
        w.writeByte(kind);
        w.writeShort(id);
        // The message length tells whether a count was given. A count of 1, 0 or below leaves the
        // field out, so all of these produce the same three-byte body.
        if (count >= 2) w.writeShort(count);
    });
}

// Uses the same command as buyItem and the same first two fields, but the count is always present
// and 32 bits wide: a count of 1 gives a body of 7 bytes here and 3 there.
void RequestService::sendBuyOrder(int32_t priceKind, int32_t templateId, int32_t count) {
    run("buy order", 6, Road::Game, [&](MessageWriter& w) {
        w.writeByte(priceKind);
        w.writeShort(templateId);
        w.writeInt(count);
    });
}

void RequestService::sendShopExchange(int32_t kind, int32_t entryId, int32_t byteValue, int32_t first,
                                      int32_t second) {
    run("shop exchange", -100, Road::Game, [&](MessageWriter& w) {
        w.writeByte(kind);
        // The kind decides which arguments are used; the others are ignored. Kinds 1, 2 and 5 need
        // only the entry, kind 3 drops the second int, and kind 4 sends no entry and writes its
        // first value as a byte, not an int. An unlisted kind goes out as the kind byte alone.
        switch (kind) {
            case 0:
                w.writeShort(entryId);
                w.writeByte(byteValue);
                w.writeInt(first);
                w.writeInt(second);
                break;
            case 1:
            case 2:
            case 5: w.writeShort(entryId); break;
            case 3:
                w.writeShort(entryId);
                w.writeByte(byteValue);
                w.writeInt(first);
                break;
            case 4:
                // The tab and its new page.
                w.writeByte(byteValue);
                w.writeByte(first);
                break;
            default: break;
        }
    });
}

void RequestService::sendPanelChoice103(int32_t kind, int32_t value) {
    run("panel choice", -103, Road::Game, [&](MessageWriter& w) {
        w.writeByte(kind);
        // Kind 0 is complete without a value, so whatever the caller passes for it is dropped.
        if (kind != 0) w.writeByte(value);
    });
}

void RequestService::sendTradeStep(int32_t kind, int32_t characterId, int32_t slot, int32_t amount) {
    run("trade step", -86, Road::Game, [&](MessageWriter& w) {
        w.writeByte(kind);
        // Kinds 0 and 1 name the other character, 2 gives a slot with its amount, 4 a slot alone.
        // For the rest, such as 3, the kind byte is the whole body.
        switch (kind) {
            case 0:
            case 1: w.writeInt(characterId); break;
            case 2:
                w.writeByte(slot);
                w.writeInt(amount);
                break;
            case 4: w.writeByte(slot); break;
            default: break;
        }
    });
}

void RequestService::combine(int32_t action, const std::vector<ItemPtr>& items) {
    run("combine", -81, Road::Game, [&](MessageWriter& w) {
        w.writeByte(action);
        // This return leaves only the fill, not the request: other actions are still sent, with
        // the action byte as their whole body.
        if (action != 1) return;
        // The count comes ahead of the slots: two items in bag slots 3 and 7 go out as 1, 2, 3, 7.
        w.writeByte(int32_t(items.size()));
        for (const ItemPtr& item : items) {
            Log::info("combine slot " + std::to_string(deref(item).bagIndex));
            w.writeByte(item->bagIndex);
        }
    });
}

void RequestService::pickUpItem(int32_t mapItemId) {
    // A map item's id is written as 16 bits, where character ids in these requests take 32.
    run("pick up item", -20, Road::Game, [&](MessageWriter& w) { w.writeShort(mapItemId); });
}

void RequestService::raiseStat(int32_t statIndex, int32_t count) {
    // The sub-code 16 is already in the message made here; the stat index and a 16-bit count
    // follow it, so several points can go out in one request.
    runOn("raise stat", [] { return newCharacterRequest(16); }, [&](MessageWriter& w) {
        w.writeByte(statIndex);
        w.writeShort(count);
    });
}

void RequestService::sendPanelValue118(int32_t value) {
    run("panel value", -118, Road::Game, [&](MessageWriter& w) { w.writeInt(value); });
}

void RequestService::sendCode104(int32_t value) {
    run("code 104", -104, Road::Game, [&](MessageWriter& w) { w.writeInt(value); });
}

}  // namespace rpg
