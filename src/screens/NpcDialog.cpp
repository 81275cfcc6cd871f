#include "screens/NpcDialog.h"

#include "core/StaticReset.h"

namespace rpg {

std::shared_ptr<NpcDialog> NpcDialog::dialogOpen;

namespace {
StaticReset npcDialogReset(StartupRank::Screens, &NpcDialog::resetStatics);
}

void NpcDialog::resetStatics() { dialogOpen.reset(); }

}  // namespace rpg
