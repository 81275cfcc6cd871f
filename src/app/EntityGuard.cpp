#include "app/EntityGuard.h"

#include <cstring>
#include <string>

#include "core/StaticReset.h"
#include "net/Log.h"

namespace rpg {

namespace {
StaticReset entityGuardReset(StartupRank::Application, &EntityGuard::resetStatics);
}  // namespace

std::vector<EntityGuard::Logged> EntityGuard::logged;

void EntityGuard::resetStatics() { logged.clear(); }

void EntityGuard::report(const std::shared_ptr<const void>& entity, const char* kind, const std::exception& e) {
    const std::owner_less<> sameOwner;
    for (const Logged& entry : logged) {
        if (std::strcmp(entry.kind, kind) == 0 && !sameOwner(entry.entity, entity) && !sameOwner(entity, entry.entity))
            return;
    }
    // Entries of entities that are gone are dropped now and then, so a long run of faulting
    // entities does not grow the list without end.
    std::erase_if(logged, [](const Logged& entry) { return entry.entity.expired(); });
    logged.push_back({entity, kind});
    Log::reportError(std::string(kind) + " failed: " + e.what());
}

}  // namespace rpg
