#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ObjectVector.h"
#include "net/Fwd.h"

namespace rpg {

// The one place where client requests are built: one operation a request, each writing
// the request's fields in order and handing the message on. No failure reaches the caller;
// a request that cannot be built is simply not sent.
class RequestService {
public:
    // Request -111 (written as 145 and sent as its low 8 bits).
    static constexpr int32_t IMAGE_SOURCES = 145;

    static RequestService& getInstance();

    // Set, and never cleared, when a bulk-data request that prefers the auxiliary
    // connection goes out on the game connection instead.
    static bool auxSessionBypassed;

    // TODO(dispatch-login): send through the game session; until the sessions are bound
    // here, every finished request is handed to this sink (nothing when it is unset).
    static void setSink(std::function<void(const Message&)> sink);

    // The names of the image sets whose lists the client asks for: the count as 16 bits,
    // then each name.
    void requestImageSources(const ObjectVector<OptText>& names);

    static void resetStatics();

private:
    // Bulk data goes on the auxiliary connection while it is up, else on the game one.
    void sendPreferringAux(const Message& message, bool markBypass);

    static std::unique_ptr<RequestService> instance;
    static std::function<void(const Message&)> sink;
};

}  // namespace rpg
