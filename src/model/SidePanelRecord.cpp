#include "model/SidePanelRecord.h"

#include "app/LocalStore.h"

namespace rpg {

void SidePanelRecord::markRead() {
    read = true;
    LocalStore::writeInt(std::to_string(recordId), 1);
}

}  // namespace rpg
