// The network path without the network: framing and enciphering a stream of requests
// against a plain copy of the same bytes, and decoding a stream of small server messages.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "net/FrameCodec.h"
#include "net/Message.h"
#include "net/StreamCipher.h"

namespace {

using rpg::ByteArray;
using rpg::FrameCodec;
using rpg::Message;
using rpg::StreamCipher;

constexpr int STREAM_MESSAGES = 1000;

std::shared_ptr<const ByteArray> benchKey() {
    return std::make_shared<const ByteArray>(StreamCipher::chainKey({0x5A, 0x13, 0x77, -64, 0x21, 0x09, 0x44}));
}

// Requests of the sizes the game sends most: a few bytes to a few dozen.
std::vector<std::shared_ptr<Message>> requestStream() {
    std::vector<std::shared_ptr<Message>> stream;
    for (int i = 0; i < STREAM_MESSAGES; ++i) {
        auto message = std::make_shared<Message>(i % 100);
        for (int b = 0; b < 4 + i % 40; ++b) message->getWriter().writeByte(b * 7 + i);
        stream.push_back(message);
    }
    return stream;
}

size_t streamBytes(const std::vector<std::shared_ptr<Message>>& stream) {
    size_t total = 0;
    for (const auto& m : stream) total += 3 + size_t(m->getWriter().position());
    return total;
}

// Baseline: the same bytes, headers and bodies, copied into one buffer with no cipher.
void BM_PlainCopyOfTheStream(benchmark::State& state) {
    const auto stream = requestStream();
    std::vector<uint8_t> out;
    out.reserve(streamBytes(stream));
    for (auto _ : state) {
        out.clear();
        for (const auto& m : stream) {
            const auto body = m->getData();
            const size_t length = body ? body->size() : 0;
            const uint8_t head[3] = {uint8_t(m->command), uint8_t(length >> 8), uint8_t(length)};
            out.insert(out.end(), head, head + 3);
            if (body) out.insert(out.end(), body->begin(), body->end());
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(streamBytes(stream)));
    state.SetItemsProcessed(int64_t(state.iterations()) * STREAM_MESSAGES);
}
BENCHMARK(BM_PlainCopyOfTheStream);

void BM_FrameAndEncipherTheStream(benchmark::State& state) {
    const auto stream = requestStream();
    StreamCipher cipher;
    cipher.setKey(benchKey());
    std::vector<uint8_t> out;
    out.reserve(streamBytes(stream));
    for (auto _ : state) {
        out.clear();
        for (const auto& m : stream) FrameCodec::encode(*m, &cipher, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(streamBytes(stream)));
    state.SetItemsProcessed(int64_t(state.iterations()) * STREAM_MESSAGES);
}
BENCHMARK(BM_FrameAndEncipherTheStream);

// An enciphered stream of small server messages (2 to 17 body bytes), decoded from memory
// through the same decoder the receiver thread runs over its socket.
void BM_DecodeSmallMessages(benchmark::State& state) {
    std::vector<uint8_t> wire;
    {
        StreamCipher cipher;
        cipher.setKey(benchKey());
        for (int i = 0; i < STREAM_MESSAGES; ++i) {
            Message m(20 + i % 20);
            for (int b = 0; b < 2 + i % 16; ++b) m.getWriter().writeByte(b + i);
            FrameCodec::encode(m, &cipher, wire);
        }
    }
    const auto isLarge = [](int8_t command) { return command == 11 || command == 12 || command == 66; };
    for (auto _ : state) {
        size_t offset = 0;
        FrameCodec::Decoder decoder([&](uint8_t* into, size_t n) -> long {
            const size_t take = std::min(n, wire.size() - offset);
            std::memcpy(into, wire.data() + offset, take);
            offset += take;
            return long(take);
        });
        StreamCipher cipher;
        cipher.setKey(benchKey());
        int decoded = 0;
        while (auto message = decoder.next(&cipher, isLarge)) {
            benchmark::DoNotOptimize(message->getReader().readByte());
            ++decoded;
        }
        if (decoded != STREAM_MESSAGES) state.SkipWithError("stream decoded wrongly");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * STREAM_MESSAGES);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(wire.size()));
}
BENCHMARK(BM_DecodeSmallMessages);

}  // namespace
