#include "panel/NoticeEntry.h"

#include "core/StaticReset.h"

namespace rpg {

ObjectVector<NoticeEntryPtr> NoticeEntry::notices;

namespace {
StaticReset noticeEntryReset(StartupRank::Panel, &NoticeEntry::resetStatics);
}

void NoticeEntry::resetStatics() { notices.removeAllElements(); }

}  // namespace rpg
