#pragma once

#include <string>
#include <vector>

namespace rpg::platform {

enum class PlatformKind { Desktop, Android, IPhone };

class Device {
public:
    // Desktop, unless the engine runs the app as a phone build (Host::runAsPhone).
    static PlatformKind platformKind();
    static void setPlatformKind(PlatformKind kind);
    // An identifier of this installation: made at random once and kept in the data folder,
    // so it names the installation without exposing anything of the machine.
    static std::string deviceId();
    // Hardware addresses of the network adapters, as upper-case hex without separators,
    // in the order the system lists them; an adapter without one gives the empty text.
    // Throws std::runtime_error when the system cannot list them.
    static std::vector<std::string> networkAdapterAddresses();
};

}  // namespace rpg::platform
