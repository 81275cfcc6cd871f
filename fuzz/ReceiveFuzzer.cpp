// Feeds raw bytes, as a game server's stream, through the receive path of a session: the
// frame decoder (normal and large frames), the stream cipher, the key exchange (a key may
// come again and again, of any length) and the message reader over each body. The first
// byte of an input sets how many bytes each read of the source hands over, so that frames
// straddle the decoder's refills in every way.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "net/FrameCodec.h"
#include "app/GameSession.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "net/Session.h"
#include "net/StreamCipher.h"

namespace {

constexpr int8_t KEY_EXCHANGE = -27;

// Reads the body field by field, the kinds of read chosen by the body's own bytes, until it
// ends: what a handler does, without the world.
void readFields(rpg::Message& message) {
    rpg::MessageReader& r = message.getReader();
    try {
        for (int guard = 0; guard < 4096 && r.available() > 0; ++guard) {
            switch (uint8_t(r.readByte()) % 8) {
                case 0: r.readUnsignedByte(); break;
                case 1: r.readShort(); break;
                case 2: r.readUnsignedShort(); break;
                case 3: r.readInt(); break;
                case 4: r.readLong(); break;
                case 5: r.readUTF(); break;
                case 6: r.readBoolean(); break;
                default: {
                    rpg::ByteArray some(size_t(uint8_t(r.readByte()) % 64));
                    r.readFullyIfAvailable(some);
                    break;
                }
            }
        }
    } catch (const std::exception&) {
        // A body cut short ends its reading, as a handler's would.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t piece = 1 + data[0] % 97;
    const uint8_t* wire = data + 1;
    const size_t wireSize = size - 1;
    size_t offset = 0;
    rpg::FrameCodec::Decoder decoder(
        [&](uint8_t* into, size_t n) -> long {
            const size_t take = std::min({n, piece, wireSize - offset});
            std::memcpy(into, wire + offset, take);
            offset += take;
            return long(take);
        },
        256);
    const auto isLarge = [](int8_t command) { return rpg::GameSession::largeCommand(command); };
    rpg::StreamCipher cipher;
    int64_t largeLength = -1;
    while (rpg::MessagePtr message = decoder.next(&cipher, isLarge, &largeLength)) {
        if (message->command == KEY_EXCHANGE) {
            rpg::Session::KeyExchange exchange = rpg::Session::readKeyExchange(*message);
            if (exchange.length && *exchange.length <= 0) break;  // the session ends here
            if (exchange.key) cipher.setKey(exchange.key);
        } else {
            readFields(*message);
        }
    }
    return 0;
}
