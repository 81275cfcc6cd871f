// The network path without the network. Framing + cipher of 4, 16 and 64 KB bodies, each way,
// against memcpy of the same buffers in the same run (x_memcpy: the memcpy time over the
// framing time, 1.0 is as fast as a copy); and decode + dispatch of character walks among
// 100 characters, against decode alone in the same run (Mmsg_s: millions of messages a
// second on one core; x_2M: that rate over the goal of 2 million).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "ThreadClock.h"
#include "core/StaticReset.h"
#include "dispatch/MessageHandler.h"
#include "model/Character.h"
#include "net/FrameCodec.h"
#include "net/Message.h"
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
BENCHMARK(BM_FrameAndEncipher)->Arg(4)->Arg(16)->Arg(64)->UseManualTime();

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
BENCHMARK(BM_FrameAndEncipherHeldRequest)->Arg(4)->Arg(16)->Arg(64)->UseManualTime();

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
BENCHMARK(BM_DecodeAndDecipher)->Arg(4)->Arg(16)->Arg(64)->UseManualTime();

// 100 characters on the map; each pass sends every one of them 20 walk messages (-7: id,
// x, y): a jump out to one place and nine steps there, then the same at another, so that
// every move queue stays short from pass to pass.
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

void decodeWalks(benchmark::State& state, bool dispatch) {
    rpg::resetAll();
    for (int32_t id = 0; id < WALKERS; ++id) {
        auto c = std::make_shared<rpg::Character>();
        c->charId = 1000 + id * 7;
        c->x = 1000;
        c->y = 300;
        rpg::GameScreen::characters.addElement(c);
    }
    const std::vector<uint8_t> wire = walkStream();
    const auto handler = rpg::MessageHandler::getInstance();
    const auto isLarge = [](int8_t) { return false; };
    int64_t messages = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        size_t offset = 0;
        FrameCodec::Decoder decoder(memorySource(wire, offset));
        StreamCipher cipher;
        cipher.setKey(benchKey());
        while (auto message = decoder.next(&cipher, isLarge)) {
            if (dispatch) {
                handler->onMessage(message);
            } else {
                benchmark::DoNotOptimize(message->getReader().readInt());
            }
            ++messages;
        }
    }
    if (messages != int64_t(state.iterations()) * WALKERS * STEPS) state.SkipWithError("stream decoded wrongly");
    const double rate = double(messages) / seconds(start, Clock::now());
    state.counters["Mmsg_s"] = rate / 1e6;
    state.counters["x_2M"] = rate / 2e6;  // against the goal of 2 million a second
    rpg::resetAll();
}

void BM_DecodeWalksAlone(benchmark::State& state) { decodeWalks(state, false); }
void BM_DecodeAndDispatchWalks(benchmark::State& state) { decodeWalks(state, true); }
BENCHMARK(BM_DecodeWalksAlone);
BENCHMARK(BM_DecodeAndDispatchWalks);

}  // namespace
