#pragma once

#include <array>
#include <cstdint>

#include "net/Fwd.h"

namespace rpg {

// The four versioned blocks of game data: the data packs, the templates, the skills and
// the items. Each received block is kept in the store from its version byte on, so a later
// login downloads only what changed; the version check after login applies the stored
// blocks that are current and asks for the rest, and the last block to arrive builds the
// data packs and confirms to the server.
class GameDataBlocks {
public:
    static constexpr int32_t PACK_BLOCK = 0;
    static constexpr int32_t TEMPLATE_BLOCK = 1;
    static constexpr int32_t SKILL_BLOCK = 2;
    static constexpr int32_t ITEM_BLOCK = 3;
    static constexpr int32_t BLOCK_COUNT = 4;
    static constexpr const char* TEMPLATE_BLOCK_KEY = "dataBlock2";
    static constexpr const char* SKILL_BLOCK_KEY = "dataBlock3";

    // The version check: the server's four versions and the byte after them; then the
    // comparison with the local ones, and the level thresholds that end the message.
    static void readServerVersions(MessageReader& r);
    static void checkVersions(MessageReader& r);
    // A received template or skill block: applied, then kept with its version.
    static void receiveTemplateBlock(MessageReader& r);
    static void receiveSkillBlock(MessageReader& r);
    // A received part of the item block.
    static void readItemDataMessage(MessageReader& r);
    // A received pack block (command -87).
    static void receivePackBlock(MessageReader& r);
    // Reads the version and the six packs of a pack block into the store; false when a
    // pack could not be read whole.
    static bool saveDataBlob(MessageReader& r);

    // Each server version equals the local one of the same block.
    static bool allCurrent();
    // A block has arrived whole: its version is kept, its pending flag cleared, and when
    // it was the last the packs are built and the server is told.
    static void blockArrived(int32_t block);

    static void resetStatics();

private:
    static void requestBlock(int32_t block);
    // A received copy failed to read: the block is marked outdated, so nothing confirms it,
    // and asked for once more in this check.
    static void receivedBlockFailed(int32_t block);
    // Applies a stored block 2 or 3; a failure marks it outdated and asks for it.
    static void applyStored(int32_t block, bool apply);
    static void applyStoredItems();
    static void buildAndConfirm(bool buildPacks);

    // Per block: asked for again in this check after a received copy failed.
    static std::array<bool, BLOCK_COUNT> askedAgain;
};

}  // namespace rpg
