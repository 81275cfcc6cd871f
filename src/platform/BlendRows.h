#pragma once
// Rows of blends into the software surface, written once for SIMD registers of any width:
// the renderer works them with the 128-bit registers every x86-64 has (SSE2) and, where the
// processor has AVX2, with 256-bit ones from a file of its own built for it. The unpacks and
// the pack of both widths work within each 128-bit half alike, so every pixel meets the same
// arithmetic at either width. Each kernel does whole registers only and returns how many
// pixels it did; the caller does the rest one pixel at a time.
//
// A register type `V` (RPG_BLEND_LANES) gives `Reg`, `N` (pixels a register) and the lane
// operations the kernels use.
// Only the renderer's own files include this, and only with `<cstdint>` beside it in the AVX2
// file, so that nothing else is compiled there for a processor the client may not run on.

#include <cstdint>

// The lane operations of one register width, from the intrinsics' names: W is the width's
// part of each name (empty for 128 bits, 256 for 256) and B its bits, so both widths are one
// list. Used where the intrinsics of that width are declared.
#define RPG_BLEND_LANES(NAME, W, B, PIXELS)                                                               \
    struct NAME {                                                                                        \
        using Reg = __m##B##i;                                                                           \
        static constexpr int N = PIXELS;                                                                 \
        static Reg load(const uint32_t* p) { return _mm##W##_loadu_si##B(reinterpret_cast<const Reg*>(p)); } \
        static void store(uint32_t* p, Reg v) { _mm##W##_storeu_si##B(reinterpret_cast<Reg*>(p), v); }  \
        static Reg zero() { return _mm##W##_setzero_si##B(); }                                           \
        static Reg set16(int16_t v) { return _mm##W##_set1_epi16(v); }                                   \
        static Reg set32(uint32_t v) { return _mm##W##_set1_epi32(int(v)); }                             \
        static Reg add16(Reg a, Reg b) { return _mm##W##_add_epi16(a, b); }                              \
        static Reg sub16(Reg a, Reg b) { return _mm##W##_sub_epi16(a, b); }                              \
        static Reg mullo16(Reg a, Reg b) { return _mm##W##_mullo_epi16(a, b); }                          \
        template <int K>                                                                                 \
        static Reg srli16(Reg a) { return _mm##W##_srli_epi16(a, K); }                                   \
        template <int K>                                                                                 \
        static Reg srli32(Reg a) { return _mm##W##_srli_epi32(a, K); }                                   \
        template <int K>                                                                                 \
        static Reg slli32(Reg a) { return _mm##W##_slli_epi32(a, K); }                                   \
        static Reg or_(Reg a, Reg b) { return _mm##W##_or_si##B(a, b); }                                 \
        static Reg unpacklo8(Reg a, Reg b) { return _mm##W##_unpacklo_epi8(a, b); }                      \
        static Reg unpackhi8(Reg a, Reg b) { return _mm##W##_unpackhi_epi8(a, b); }                      \
        static Reg unpacklo32(Reg a, Reg b) { return _mm##W##_unpacklo_epi32(a, b); }                    \
        static Reg unpackhi32(Reg a, Reg b) { return _mm##W##_unpackhi_epi32(a, b); }                    \
        static Reg packus16(Reg a, Reg b) { return _mm##W##_packus_epi16(a, b); }                        \
    }

namespace rpg::platform::blend {

// x / 255 for each 16-bit lane holding a product of two bytes: (x + 1 + (x >> 8)) >> 8, exact
// for every such x.
template <class V>
inline typename V::Reg divide255(typename V::Reg x) {
    return V::template srli16<8>(V::add16(V::add16(x, V::set16(1)), V::template srli16<8>(x)));
}

// Each pixel's alpha (the top byte of its 32 bits) in all four of its 16-bit lanes, for the
// low and the high pixels of each 128-bit half.
template <class V>
inline void alphaLanes(typename V::Reg s, typename V::Reg& low, typename V::Reg& high) {
    typename V::Reg a = V::template srli32<24>(s);
    a = V::or_(a, V::template slli32<16>(a));
    low = V::unpacklo32(a, a);
    high = V::unpackhi32(a, a);
}

// Premultiplied texels of any alpha over pixels: s + d * (255 - alpha) / 255.
template <class V>
inline int premultipliedRows(const uint32_t* s, uint32_t* d, int n) {
    const typename V::Reg zero = V::zero(), full = V::set16(255);
    int i = 0;
    for (; i + V::N <= n; i += V::N) {
        const typename V::Reg from = V::load(s + i), under = V::load(d + i);
        typename V::Reg aLow, aHigh;
        alphaLanes<V>(from, aLow, aHigh);
        const typename V::Reg low = V::add16(
            V::unpacklo8(from, zero), divide255<V>(V::mullo16(V::unpacklo8(under, zero), V::sub16(full, aLow))));
        const typename V::Reg high = V::add16(
            V::unpackhi8(from, zero), divide255<V>(V::mullo16(V::unpackhi8(under, zero), V::sub16(full, aHigh))));
        V::store(d + i, V::packus16(low, high));
    }
    return i;
}

// One premultiplied colour over pixels.
template <class V>
inline int constantRows(uint32_t s, uint32_t* d, int n) {
    const typename V::Reg zero = V::zero();
    const typename V::Reg from = V::unpacklo8(V::set32(s), zero);
    const typename V::Reg keep = V::set16(int16_t(255 - (s >> 24)));
    int i = 0;
    for (; i + V::N <= n; i += V::N) {
        const typename V::Reg under = V::load(d + i);
        const typename V::Reg low = V::add16(from, divide255<V>(V::mullo16(V::unpacklo8(under, zero), keep)));
        const typename V::Reg high = V::add16(from, divide255<V>(V::mullo16(V::unpackhi8(under, zero), keep)));
        V::store(d + i, V::packus16(low, high));
    }
    return i;
}

// Untinted texels, not premultiplied, over pixels: each colour channel the texel's times its
// alpha / 256 plus the pixel's times (255 - alpha) / 256, each product truncated on its own;
// alpha likewise with 255 for the texel's channel.
template <class V>
inline int plainRows(const uint32_t* s, uint32_t* d, int n) {
    const typename V::Reg zero = V::zero(), full = V::set16(255), opaqueAlpha = V::set32(0xFF000000u);
    int i = 0;
    for (; i + V::N <= n; i += V::N) {
        const typename V::Reg texels = V::load(s + i);
        const typename V::Reg from = V::or_(texels, opaqueAlpha), under = V::load(d + i);
        typename V::Reg aLow, aHigh;
        alphaLanes<V>(texels, aLow, aHigh);
        const typename V::Reg low =
            V::add16(V::template srli16<8>(V::mullo16(V::unpacklo8(from, zero), aLow)),
                     V::template srli16<8>(V::mullo16(V::unpacklo8(under, zero), V::sub16(full, aLow))));
        const typename V::Reg high =
            V::add16(V::template srli16<8>(V::mullo16(V::unpackhi8(from, zero), aHigh)),
                     V::template srli16<8>(V::mullo16(V::unpackhi8(under, zero), V::sub16(full, aHigh))));
        V::store(d + i, V::packus16(low, high));
    }
    return i;
}

}  // namespace rpg::platform::blend

namespace rpg::platform {
#if defined(RPG_BLEND_AVX2)
// The kernels at 256 bits (SdlBlendAvx2.cpp): call them only on a processor with AVX2.
int blendPremultipliedAvx2(const uint32_t* s, uint32_t* d, int n);
int blendConstantAvx2(uint32_t s, uint32_t* d, int n);
int blendPlainAvx2(const uint32_t* s, uint32_t* d, int n);
#endif
}  // namespace rpg::platform
