/*
 * Decides for each block of game data whether the stored copy will do or a new one must be asked
 * for. A version message goes through readServerVersions and then checkVersions, which applies
 * current blocks and requests the others; the receive methods later read a requested block, keep
 * it and report it through blockArrived. The local and server versions in GameScreen::dataVersions
 * are the shared state: once they agree for every block, buildAndConfirm runs. A failed block gets
 * local version -1, which holds that step back.
 */
#include "data/GameDataBlocks.h"

#include <exception>
#include <optional>
#include <string>

#include "core/Fault.h"
#include "store/LocalStore.h"
#include "core/StaticReset.h"
#include "data/DataPacks.h"
#include "data/TemplateReaders.h"
#include "net/Log.h"
#include "net/MessageReader.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/ScreensAssets.h"

namespace rpg {

std::array<bool, GameDataBlocks::BLOCK_COUNT> GameDataBlocks::askedAgain{};

namespace {
const StaticReset registrar(StartupRank::Data, &GameDataBlocks::resetStatics);

constexpr int32_t LEVEL_MIN = 8;

// dataVersions holds the four local versions first and the four server versions after them: block
// 2 has its local version at index 2 and its server version at index 6.
int8_t& localVersion(int32_t block) { return GameScreen::dataVersions[size_t(block)]; }
int8_t& serverVersion(int32_t block) { return GameScreen::dataVersions[size_t(block) + 4]; }

// Equality, not order: a local version higher than the server's counts as outdated too.
bool isCurrent(int32_t block) { return localVersion(block) == serverVersion(block); }

const char* versionKey(int32_t block) { return ScreensAssets::DATA_VERSION_KEYS[size_t(block)]; }

// The body from `start` to its end: the block as it is kept.
ByteArray tailOf(const MessageReader& r, int32_t start) {
    // Takes everything from start, however far the reader has got, so the caller must note the
    // position before it parses.
    const std::span<const int8_t> body = r.body();
    return ByteArray(body.begin() + start, body.end());
}

// A stored block, or a NullAccess fault when it is missing.
MessageReader storedBlock(const std::string& key) {
    std::optional<ByteArray> bytes = LocalStore::readBytes(key);
    if (!bytes) throwFault(FaultKind::NullAccess, "stored block missing");
    return MessageReader(std::move(*bytes));
}

// The item parts in the order they are applied.
constexpr int8_t ITEM_PARTS[] = {TemplateReaders::ITEM_OPTIONS, TemplateReaders::ITEM_TEMPLATES,
                                 TemplateReaders::ITEM_TEMPLATE_RANGE, TemplateReaders::ANIMATED_PARTS};
}  // namespace

void GameDataBlocks::resetStatics() { askedAgain.fill(false); }

bool GameDataBlocks::allCurrent() {
    for (int32_t block = 0; block < BLOCK_COUNT; ++block) {
        if (!isCurrent(block)) return false;
    }
    return true;
}

void GameDataBlocks::requestBlock(int32_t block) {
    RequestService& requests = RequestService::getInstance();
    switch (block) {
    case PACK_BLOCK: requests.requestSavedData(); break;
    case TEMPLATE_BLOCK: requests.requestDataBlock6(); break;
    case SKILL_BLOCK: requests.requestDataBlock7(); break;
    default: requests.requestDataBlock8(); break;
    }
}

void GameDataBlocks::buildAndConfirm(bool buildPacks) {
    if (buildPacks) DataPacks::buildPacks();
    RequestService::getInstance().requestDataBlock13();
}

void GameDataBlocks::blockArrived(int32_t block) {
    // The receive methods store the data before they call this, so the new version does not reach
    // the store ahead of the data it stands for.
    LocalStore::writeBytes(versionKey(block), ByteArray{localVersion(block)});
    LoginScreen::dataPending[size_t(block)] = false;
    if (allCurrent()) buildAndConfirm(true);
}

void GameDataBlocks::receivedBlockFailed(int32_t block) {
    localVersion(block) = -1;
    // Parts of the new copy may already be kept beside the old version: never current.
    LocalStore::writeBytes(versionKey(block), ByteArray{-1});
    if (!askedAgain[size_t(block)]) {
        // Set before the request, so a block gets one repeat per version check; a second bad copy
        // ends the asking until the flags are cleared.
        askedAgain[size_t(block)] = true;
        requestBlock(block);
    }
}

void GameDataBlocks::applyStored(int32_t block, bool apply) {
    if (!isCurrent(block)) {
        GameScreen::gameScreenShown = false;
        requestBlock(block);
        return;
    }
    if (!apply) {
        LoginScreen::dataPending[size_t(block)] = false;
        return;
    }
    try {
        if (block == TEMPLATE_BLOCK) {
            MessageReader r = storedBlock(TEMPLATE_BLOCK_KEY);
            TemplateReaders::readTemplates(r);
        } else {
            MessageReader r = storedBlock(SKILL_BLOCK_KEY);
            TemplateReaders::readSkillTemplates(r);
        }
        LoginScreen::dataPending[size_t(block)] = false;
    } catch (const std::exception&) {
        // Without this mark the versions would still agree, and checkVersions would go on to
        // confirm a block that was never applied.
        localVersion(block) = -1;
        requestBlock(block);
    }
}

void GameDataBlocks::applyStoredItems() {
    if (!isCurrent(ITEM_BLOCK)) {
        GameScreen::gameScreenShown = false;
        requestBlock(ITEM_BLOCK);
        return;
    }
    try {
        for (int8_t kind : ITEM_PARTS) {
            MessageReader r = storedBlock(TemplateReaders::itemPartKey(kind));
            // A stored part that does not read whole counts as damaged, like a missing one.
            if (!TemplateReaders::readItemData(r, false)) throwFault(FaultKind::EndOfBody, "stored item part damaged");
        }
        LoginScreen::dataPending[size_t(ITEM_BLOCK)] = false;
    } catch (const std::exception&) {
        localVersion(ITEM_BLOCK) = -1;
        requestBlock(ITEM_BLOCK);
    }
}

void GameDataBlocks::readServerVersions(MessageReader& r) {
    for (int32_t block = 0; block < BLOCK_COUNT; ++block) serverVersion(block) = r.readByte();
    // The value is dropped, but the byte has to be consumed: checkVersions goes on with the reader
    // and expects the level count next.
    r.readByte();
}

void GameDataBlocks::checkVersions(MessageReader& r) {
    askedAgain.fill(false);
    if (isCurrent(PACK_BLOCK)) {
        LoginScreen::dataPending[size_t(PACK_BLOCK)] = false;
    } else {
        GameScreen::gameScreenShown = false;
        requestBlock(PACK_BLOCK);
    }
    // The flag is read afresh for each call. An outdated pack block has just cleared it, and then
    // templates and skills are applied from the store even if the game screen was up before.
    applyStored(TEMPLATE_BLOCK, !GameScreen::gameScreenShown);
    applyStored(SKILL_BLOCK, !GameScreen::gameScreenShown);
    applyStoredItems();
    if (allCurrent()) buildAndConfirm(!GameScreen::gameScreenShown);

    // Read after the requests are sent, so a bad level count does not hold them back. The local
    // vector replaces the table once every level has been read.
    std::vector<int64_t> levels(TemplateReaders::checkedCount(r, r.readByte(), LEVEL_MIN));
    for (int64_t& level : levels) level = r.readLong();
    GameScreen::levelExperience = std::move(levels);
}

void GameDataBlocks::receiveTemplateBlock(MessageReader& r) {
    // Noted before parsing so that the stored copy starts where the block does; applyStored later
    // reads it with the same readTemplates.
    const int32_t start = r.position();
    try {
        TemplateReaders::readTemplates(r);
    } catch (const std::exception&) {
        receivedBlockFailed(TEMPLATE_BLOCK);
        throw;
    }
    LocalStore::writeBytes(TEMPLATE_BLOCK_KEY, tailOf(r, start));
    blockArrived(TEMPLATE_BLOCK);
}

void GameDataBlocks::receiveSkillBlock(MessageReader& r) {
    const int32_t start = r.position();
    try {
        TemplateReaders::readSkillTemplates(r);
    } catch (const std::exception&) {
        receivedBlockFailed(SKILL_BLOCK);
        throw;
    }
    LocalStore::writeBytes(SKILL_BLOCK_KEY, tailOf(r, start));
    blockArrived(SKILL_BLOCK);
}

void GameDataBlocks::readItemDataMessage(MessageReader& r) {
    if (!TemplateReaders::readItemData(r, true)) receivedBlockFailed(ITEM_BLOCK);
}

bool GameDataBlocks::saveDataBlob(MessageReader& r) {
    localVersion(PACK_BLOCK) = r.readByte();
    bool whole = true;
    for (const std::string& key : DataPacks::PACK_KEYS) {
        // A pack with a bad length does not end the loop, and packs already written stay in the
        // store. The false result then makes receivePackBlock mark the whole block with version
        // -1.
        std::optional<ByteArray> pack = DataPacks::readBlob(r);
        if (pack) {
            LocalStore::writeBytes(key, *pack);
        } else {
            whole = false;
        }
    }
    LocalStore::deleteKey(DataPacks::RETIRED_PACK_KEY);
    return whole;
}

void GameDataBlocks::receivePackBlock(MessageReader& r) {
    bool whole = false;
    try {
        whole = saveDataBlob(r);
    } catch (const std::exception&) {
        receivedBlockFailed(PACK_BLOCK);
        throw;
    }
    if (!whole) {
        receivedBlockFailed(PACK_BLOCK);
        return;
    }
    blockArrived(PACK_BLOCK);
}

}  // namespace rpg
