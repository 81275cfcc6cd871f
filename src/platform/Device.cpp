/*
 * Gives the rest of the client facts about the installation and its machine. The platform kind is
 * one process-wide value that starts as Desktop; the other answers are worked out anew on each
 * call. The identifier lasts between runs only through the data folder, so Files::configure has to
 * come before the first request for it.
 */
#include "platform/Device.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdio>
#include <random>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/PlatformLog.h"

namespace rpg::platform {

namespace {
PlatformKind currentKind = PlatformKind::Desktop;
}

PlatformKind Device::platformKind() { return currentKind; }

void Device::setPlatformKind(PlatformKind kind) { currentKind = kind; }

std::string Device::deviceId() {
    const auto path = Files::dataDir() / "device-id";
    // Only the length is checked: a file of any other size counts as missing and a new identifier
    // takes its place.
    if (auto bytes = Files::readFile(path); bytes && bytes->size() == 32) {
        return std::string(bytes->begin(), bytes->end());
    }
    std::random_device random;
    std::string id;
    static const char* const hex = "0123456789abcdef";
    // The low four bits of each draw pick one digit (0x2b & 15 is 11, so 'b').
    for (int i = 0; i < 32; ++i) id.push_back(hex[random() & 15]);
    // Unkept, the installation gets another identifier at its next start: that is told, by the
    // file's name (the identifier itself is not written out anywhere else).
    if (!Files::dataDir().empty() && !Files::writeFileAtomic(path, Bytes(id.begin(), id.end()))) {
        platformLog(LogLevel::Warning, "cannot write " + path.string());
    }
    return id;
}

std::vector<std::string> Device::networkAdapterAddresses() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) throw std::runtime_error("cannot list network adapters");
    std::vector<std::string> out;
    for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        // The system lists an adapter once per address family, and some entries have no address;
        // the AF_PACKET entry is the one with the hardware address.
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_PACKET) continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(it->ifa_addr);
        std::string text;
        bool allZero = true;
        // sll_addr holds eight bytes, hence the second bound. Bytes 0x0A, 0x1B give "0A1B"; a
        // length of zero leaves allZero set.
        for (int i = 0; i < link->sll_halen && i < 8; ++i) {
            char buffer[3];
            std::snprintf(buffer, sizeof buffer, "%02X", link->sll_addr[i]);
            text += buffer;
            if (link->sll_addr[i] != 0) allZero = false;
        }
        out.push_back(allZero ? std::string() : text);
    }
    freeifaddrs(list);
    return out;
}

}  // namespace rpg::platform
