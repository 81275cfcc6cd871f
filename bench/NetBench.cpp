// The network path without the network. Framing + cipher of 4, 16 and 64 KB bodies, each way,
// against memcpy of the same buffers in the same run (x_memcpy: the memcpy time over the
// framing time, 1.0 is as fast as a copy; memcpyUs: the copies' own time per iteration); and
// decode + dispatch of character walks and of a mixed stream among 100 characters, against
// decode alone in the same run (Mmsg_s: millions of messages a second on one core; x_2M:
// that rate over the goal of 2 million; vsDecode).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "ThreadClock.h"
#include "app/EngineHooks.h"
#include "core/StaticReset.h"
#include "dispatch/MessageHandler.h"
#include "fx/EffectList.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "net/FrameCodec.h"
#include "net/Message.h"
#include "net/MessageWriter.h"
#include "net/StreamCipher.h"
#include "screens/GameScreen.h"

namespace {

using rpg::ByteArray;
using rpg::FrameCodec;
using rpg::Message;
using rpg::StreamCipher;
using Clock = rpg::bench::ThreadClock;

std::shared_ptr<const ByteArray> benchKey() {
    ByteArray key(61);  // an odd length, so runs start at every offset of the key
    for (size_t i = 0; i < key.size(); ++i) key[i] = int8_t(i * 29 + 7);
    return std::make_shared<const ByteArray>(StreamCipher::chainKey(key));
}

double seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// The body of the largest frame a 16-bit length can say stands for "64 KB".
size_t bodySize(const benchmark::State& state) {
    return std::min(size_t(state.range(0)) * 1024, FrameCodec::MAX_NORMAL_LENGTH);
}

std::shared_ptr<Message> request(size_t body) {
    auto message = std::make_shared<Message>(42);
    for (size_t i = 0; i < body; ++i) message->getWriter().writeByte(int32_t(i * 7));
    return message;
}

// The decoder's source over bytes in memory, as a socket would hand them over.
FrameCodec::Decoder::Source memorySource(const std::vector<uint8_t>& wire, size_t& offset) {
    return [&wire, &offset](uint8_t* into, size_t n) -> long {
        const size_t take = std::min(n, wire.size() - offset);
        std::memcpy(into, wire.data() + offset, take);
        offset += take;
        return long(take);
    };
}

void report(benchmark::State& state, double framing, double copying, size_t bytes) {
    state.counters["x_memcpy"] = framing > 0 ? copying / framing : 0.0;
    // The baseline itself: the copies' time per iteration.
    if (state.iterations() > 0) state.counters["memcpyUs"] = copying * 1e6 / double(state.iterations());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

// Framing + cipher against memcpy of the same body out of the writer's buffer into another
// buffer, timed in turns of a batch each (a batch between readings of the clock, which
// costs about as much as a small frame).
template <class Encode>
void frameAgainstCopy(benchmark::State& state, Message& message, Encode encode) {
    const size_t size = FrameCodec::frameSize(message);
    std::vector<uint8_t> copy(size);
    const auto* body = reinterpret_cast<const uint8_t*>(message.writtenBody().data());
    constexpr int BATCH = 32;
    double framing = 0, copying = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        for (int i = 0; i < BATCH; ++i) encode();
        const auto b = Clock::now();
        for (int i = 0; i < BATCH; ++i) {
            std::memcpy(copy.data(), body, size - 3);
            benchmark::DoNotOptimize(copy.data());
        }
        const auto c = Clock::now();
        framing += seconds(a, b);
        copying += seconds(b, c);
        state.SetIterationTime(seconds(a, b));
    }
    report(state, framing, copying, size * BATCH);
}

// One request framed and enciphered as the sender thread sends a request nobody else holds:
// in the writer's own buffer, from which it is sent. (Enciphering the same buffer again
// each time costs what enciphering it once does.)
void BM_FrameAndEncipher(benchmark::State& state) {
    const auto message = request(bodySize(state));
    StreamCipher cipher;
    cipher.setKey(benchKey());
    frameAgainstCopy(state, *message, [&] {
        const auto frame = FrameCodec::encodeInPlace(*message, &cipher);
        benchmark::DoNotOptimize(frame.data());
    });
}
BENCHMARK(BM_FrameAndEncipher)->ArgName("KB")->Arg(4)->Arg(16)->Arg(64)->UseManualTime();

// The same for a request someone else still holds, which must stay as it is: framed and
// enciphered into the send buffer, placed where the sender thread places it.
void BM_FrameAndEncipherHeldRequest(benchmark::State& state) {
    const auto message = request(bodySize(state));
    StreamCipher cipher;
    cipher.setKey(benchKey());
    std::vector<uint8_t> buffer(FrameCodec::frameSize(*message) + FrameCodec::FRAME_SLACK);
    uint8_t* const frame = FrameCodec::frameAt(*message, buffer.data());
    frameAgainstCopy(state, *message, [&] {
        FrameCodec::encodeInto(*message, &cipher, frame);
        benchmark::DoNotOptimize(frame);
    });
}
BENCHMARK(BM_FrameAndEncipherHeldRequest)->ArgName("KB")->Arg(4)->Arg(16)->Arg(64)->UseManualTime();

// A stream of enciphered frames of one size read from memory through the receiver's decoder
// (a body each, from the body pool as the receiver's are, deciphered as it is copied out),
// and memcpy of each frame's bytes out of the same wire buffer into a body buffer. The
// decoder's time counts everything it does, its own copies of the stream into its read
// buffer included (x_memcpy). Those reads stand for the socket's as well, so they are also
// timed alone in the same run, and x_memcpy_without_read leaves them out.
void BM_DecodeAndDecipher(benchmark::State& state) {
    const size_t body = bodySize(state);
    // About a megabyte of frames between readings of the clock, whose own cost would
    // otherwise weigh on the small sizes.
    const int FRAMES = int(std::max<size_t>(16, (size_t(1) << 20) / body));
    std::vector<uint8_t> wire;
    {
        StreamCipher cipher;
        cipher.setKey(benchKey());
        const auto message = request(body);
        for (int i = 0; i < FRAMES; ++i) FrameCodec::encode(*message, &cipher, wire);
    }
    const auto isLarge = [](int8_t) { return false; };
    std::vector<uint8_t> copy(body);
    constexpr size_t READ = 64 * 1024;  // the decoder's buffer, which each read fills
    std::vector<uint8_t> readBuffer(READ);
    double framing = 0, copying = 0, reading = 0;
    for (auto _ : state) {
        size_t offset = 0;
        FrameCodec::Decoder decoder(memorySource(wire, offset), READ);
        StreamCipher cipher;
        cipher.setKey(benchKey());
        const auto a = Clock::now();
        int decoded = 0;
        while (auto message = decoder.next(&cipher, isLarge)) {
            benchmark::DoNotOptimize(message->getReader().body().data());
            ++decoded;
        }
        const auto b = Clock::now();
        for (int i = 0; i < FRAMES; ++i) {
            std::memcpy(copy.data(), wire.data() + size_t(i) * (body + 3) + 3, body);
            benchmark::DoNotOptimize(copy.data());
        }
        const auto c = Clock::now();
        size_t readOffset = 0;
        const auto source = memorySource(wire, readOffset);
        while (source(readBuffer.data(), READ) > 0) benchmark::DoNotOptimize(readBuffer.data());
        const double read = seconds(c, Clock::now());
        if (decoded != FRAMES) state.SkipWithError("stream decoded wrongly");
        framing += seconds(a, b);
        reading += read;
        copying += seconds(b, c);
        state.SetIterationTime(seconds(a, b));
    }
    report(state, framing, copying, size_t(FRAMES) * body);
    state.counters["x_memcpy_without_read"] = framing - reading > 0 ? copying / (framing - reading) : 0.0;
}
BENCHMARK(BM_DecodeAndDecipher)->ArgName("KB")->Arg(4)->Arg(16)->Arg(64)->UseManualTime();

// (The walks alone below; the mixed stream after them.)
// 100 characters on the map; each pass sends every one of them 20 walk messages (-7: id,
// x, y): a jump out to one place and nine steps there, then the same at another, so that
// every move queue stays short from pass to pass. Decoded alone and decoded and dispatched;
// the dispatch case also against decode alone of the same stream in the same run (vsDecode).
constexpr int32_t WALKERS = 100;
constexpr int32_t STEPS = 20;

std::vector<uint8_t> walkStream() {
    StreamCipher cipher;
    cipher.setKey(benchKey());
    std::vector<uint8_t> wire;
    for (int32_t step = 0; step < STEPS; ++step) {
        for (int32_t id = 0; id < WALKERS; ++id) {
            Message walk(-7);
            auto& w = walk.getWriter();
            w.writeInt(1000 + id * 7);
            const int32_t place = step < STEPS / 2 ? 1000 : 1300;
            w.writeShort(place + (step % (STEPS / 2)) * 4);
            w.writeShort(300);
            FrameCodec::encode(walk, &cipher, wire);
        }
    }
    return wire;
}

// The walking characters that the streams' walks and chat lines name, on a client that
// knows its server's field widths and its one character class, as after a login (without
// them every character entry is dropped as cut short).
void placeWalkers() {
    rpg::resetAll();
    rpg::installEngineHooks();
    rpg::GameScreen::classTemplates = {std::make_shared<rpg::CharacterClassTemplate>(0, "Warrior")};
    for (int32_t id = 0; id < WALKERS; ++id) {
        auto c = std::make_shared<rpg::Character>();
        c->charId = 1000 + id * 7;
        c->x = 1000;
        c->y = 300;
        rpg::GameScreen::characters.addElement(c);
    }
}

// One pass over an enciphered stream: each message decoded, and dispatched or only read
// into; gives the number of messages.
int64_t decodePass(const std::vector<uint8_t>& wire, bool dispatch) {
    const auto handler = rpg::MessageHandler::getInstance();
    const auto isLarge = [](int8_t) { return false; };
    size_t offset = 0;
    FrameCodec::Decoder decoder(memorySource(wire, offset));
    StreamCipher cipher;
    cipher.setKey(benchKey());
    int64_t messages = 0;
    while (auto message = decoder.next(&cipher, isLarge)) {
        if (dispatch) {
            handler->onMessage(message);
        } else {
            benchmark::DoNotOptimize(message->getReader().readByte());
        }
        ++messages;
    }
    return messages;
}

double walksDecodeMs = 0;  // decode alone of the walk stream, per pass, in this run

void decodeWalks(benchmark::State& state, bool dispatch) {
    placeWalkers();
    const std::vector<uint8_t> wire = walkStream();
    int64_t messages = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        messages += decodePass(wire, dispatch);
    }
    const double timed = seconds(start, Clock::now());
    if (messages != int64_t(state.iterations()) * WALKERS * STEPS) state.SkipWithError("stream decoded wrongly");
    const double rate = double(messages) / timed;
    state.counters["Mmsg_s"] = rate / 1e6;
    state.counters["x_2M"] = rate / 2e6;  // against the goal of 2 million a second
    const double passMs = state.iterations() > 0 ? timed * 1000.0 / double(state.iterations()) : 0.0;
    if (!dispatch) walksDecodeMs = passMs;
    if (dispatch && walksDecodeMs > 0) state.counters["vsDecode"] = passMs / walksDecodeMs;
    rpg::resetAll();
}

void BM_DecodeWalksOf100Characters(benchmark::State& state) { decodeWalks(state, false); }
void BM_DecodeAndDispatchWalksOf100Characters(benchmark::State& state) { decodeWalks(state, true); }
BENCHMARK(BM_DecodeWalksOf100Characters);
BENCHMARK(BM_DecodeAndDispatchWalksOf100Characters);

// A mixed stream as a crowded map sends it, among the same 100 characters: each pass is 100
// rounds of 20 messages, 11 walks (-7), 2 character entries (-5) and 2 leaves (-6) of ten
// visitors who come and go, 2 chat lines (44), 2 map items lying down (68, ids over 300
// items) and 1 effect (113): 55 % walks, 10 % entries, 10 % leaves, 10 % chat, 10 % items,
// 5 % effects. Decoded alone and decoded and dispatched, each reported in millions of
// messages a second (Mmsg_s, x_2M against the goal of 2 million); the dispatch case also
// against decode alone of the same stream in the same run (vsDecode).
constexpr int32_t MIXED_ROUNDS = 100;
constexpr int32_t VISITORS = 10;

std::vector<uint8_t> mixedStream() {
    StreamCipher cipher;
    cipher.setKey(benchKey());
    std::vector<uint8_t> wire;
    auto send = [&](int8_t command, auto&& body) {
        Message m(command);
        body(m.getWriter());
        FrameCodec::encode(m, &cipher, wire);
    };
    int32_t item = 0;
    for (int32_t round = 0; round < MIXED_ROUNDS; ++round) {
        for (int32_t k = 0; k < 11; ++k) {
            const int32_t id = (round * 11 + k) % WALKERS;
            send(-7, [&](rpg::MessageWriter& w) {
                w.writeInt(1000 + id * 7);
                w.writeShort(1000 + (round % 10) * 4);
                w.writeShort(300);
            });
        }
        const int32_t visitors[2] = {5000 + (round * 2) % VISITORS, 5000 + (round * 2 + 1) % VISITORS};
        for (const int32_t visitor : visitors) {
            send(-5, [&](rpg::MessageWriter& w) {
                w.writeInt(visitor);
                w.writeInt(-1);  // no clan
                w.writeByte(3);  // level
                w.writeByte(0);  // flags, class, three more bytes
                w.writeByte(0);
                w.writeByte(0);
                w.writeByte(0);
                w.writeShort(3);  // head
                w.writeUTF("Visitor" + std::to_string(visitor));
                w.writeInt(200);  // hit points
                w.writeInt(200);
                w.writeShort(4);  // body
                w.writeShort(5);  // legs
                w.writeByte(0);   // aura
                w.writeByte(0);
                w.writeShort(1100);  // place
                w.writeShort(300);
                w.writeShort(0);  // regeneration
                w.writeShort(0);
                w.writeByte(0);   // no effects
                w.writeByte(0);   // arrival on foot
                w.writeByte(0);   // looks
                w.writeShort(-1);
                w.writeByte(0);
                w.writeShort(-1);
                w.writeByte(-1);
                w.writeShort(-1);
            });
        }
        for (int32_t k = 0; k < 2; ++k) {
            send(44, [&](rpg::MessageWriter& w) {
                w.writeInt(1000 + ((round * 2 + k) % WALKERS) * 7);
                w.writeUTF("meet at the well " + std::to_string(round));
            });
        }
        for (int32_t k = 0; k < 2; ++k, ++item) {
            send(68, [&](rpg::MessageWriter& w) {
                w.writeShort(item % 300);
                w.writeShort(item % 5);  // item template
                w.writeShort(900 + item % 300);
                w.writeShort(300);
                w.writeInt(-1);  // no owner
            });
        }
        send(113, [&](rpg::MessageWriter& w) {
            w.writeByte(1);  // loops
            w.writeByte(2);  // layer
            w.writeByte(62);
            w.writeShort(1000 + round);
            w.writeShort(280);
            w.writeShort(-1);
        });
        for (const int32_t visitor : visitors) send(-6, [&](rpg::MessageWriter& w) { w.writeInt(visitor); });
    }
    return wire;
}

double mixedDecodeMs = 0;  // decode alone of the mixed stream, per pass, in this run

// One untimed pass that dispatches the stream and tells whether each character entry put a
// character on the map (a stream the client drops in part would be timed for less).
bool entriesTakeHold(const std::vector<uint8_t>& wire) {
    const auto handler = rpg::MessageHandler::getInstance();
    const auto isLarge = [](int8_t) { return false; };
    size_t offset = 0;
    FrameCodec::Decoder decoder(memorySource(wire, offset));
    StreamCipher cipher;
    cipher.setKey(benchKey());
    bool held = true;
    while (auto message = decoder.next(&cipher, isLarge)) {
        const int32_t before = rpg::GameScreen::characters.size();
        const bool entry = message->command == -5;
        handler->onMessage(message);
        if (entry && rpg::GameScreen::characters.size() != before + 1) held = false;
    }
    rpg::EffectList::effects.removeAllElements();
    return held;
}

void decodeMixed(benchmark::State& state, bool dispatch) {
    placeWalkers();
    const std::vector<uint8_t> wire = mixedStream();
    if (dispatch && !entriesTakeHold(wire)) state.SkipWithError("a character entry did not put its character on the map");
    int64_t messages = 0;
    double timed = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        messages += decodePass(wire, dispatch);
        timed += seconds(start, Clock::now());
        // The effects of a pass would have played out by the next one.
        rpg::EffectList::effects.removeAllElements();
    }
    if (messages != int64_t(state.iterations()) * MIXED_ROUNDS * 20) state.SkipWithError("stream decoded wrongly");
    if (rpg::GameScreen::characters.size() != WALKERS) state.SkipWithError("the visitors did not come and go");
    const double rate = timed > 0 ? double(messages) / timed : 0.0;
    state.counters["Mmsg_s"] = rate / 1e6;
    state.counters["x_2M"] = rate / 2e6;
    const double passMs = state.iterations() > 0 ? timed * 1000.0 / double(state.iterations()) : 0.0;
    if (!dispatch) mixedDecodeMs = passMs;
    if (dispatch && mixedDecodeMs > 0) state.counters["vsDecode"] = passMs / mixedDecodeMs;
    rpg::resetAll();
}

void BM_DecodeMixedStreamOf100Characters(benchmark::State& state) { decodeMixed(state, false); }
void BM_DecodeAndDispatchMixedStreamOf100Characters(benchmark::State& state) { decodeMixed(state, true); }
BENCHMARK(BM_DecodeMixedStreamOf100Characters);
BENCHMARK(BM_DecodeAndDispatchMixedStreamOf100Characters);

}  // namespace
