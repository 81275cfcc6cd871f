/*
 * Builds a request message, checks that its texts were accepted, and hands it to the function set
 * through setSink(). The instance, that function and the bypass flag are static state which
 * resetStatics() puts back together. While no sink is set, a built request goes nowhere and
 * nothing is logged.
 */
#include "net/RequestService.h"

#include <exception>

#include "app/Fault.h"
#include "app/StaticReset.h"
#include "net/Log.h"
#include "net/Message.h"

namespace rpg {

std::unique_ptr<RequestService> RequestService::instance;
bool RequestService::auxSessionBypassed = false;
std::function<void(const Message&)> RequestService::sink;

namespace {
StaticReset requestServiceReset(StartupRank::Network, &RequestService::resetStatics);
}  // namespace

RequestService& RequestService::getInstance() {
    // Created again on the first call after resetStatics(), so a reference kept across a reset
    // dangles.
    if (!instance) instance = std::make_unique<RequestService>();
    return *instance;
}

void RequestService::setSink(std::function<void(const Message&)> next) { sink = std::move(next); }

void RequestService::resetStatics() {
    instance.reset();
    auxSessionBypassed = false;
    sink = nullptr;
}

void RequestService::sendPreferringAux(const Message& message, bool markBypass) {
    // TODO(dispatch-login): switch to the AuxSession while it is connected and not
    // connecting; until it exists the request always falls back to the game session.
    if (markBypass) auxSessionBypassed = true;
    if (sink) sink(message);
}

void RequestService::requestImageSources(const ObjectVector<OptText>& names) {
    try {
        Message message(IMAGE_SOURCES);
        MessageWriter& writer = message.getWriter();
        writer.writeShort(names.size());
        for (const OptText& name : names) writer.writeUTF(deref(name));
        // writeUTF() skips an overlong text without throwing, and the count already written would
        // then no longer match the names that follow.
        if (!writer.failure().empty()) {
            Log::info("image sources request not sent: " + writer.failure());
            return;
        }
        sendPreferringAux(message, true);
        message.cleanup();
    } catch (const std::exception& failure) {
        Log::info(std::string("image sources request failed: ") + failure.what());
    }
}

}  // namespace rpg
