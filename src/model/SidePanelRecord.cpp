/*
 * Marks topics read in memory and in the local store, where -1 counts as unread.
 */
#include "model/SidePanelRecord.h"

#include "store/LocalStore.h"

namespace rpg {

void SidePanelRecord::markRead() {
    isRead = true;
    LocalStore::writeInt(std::to_string(topicId), 1);
}

bool SidePanelRecord::storedAsRead(int16_t topicId) { return LocalStore::readInt(std::to_string(topicId)) != -1; }

}  // namespace rpg
