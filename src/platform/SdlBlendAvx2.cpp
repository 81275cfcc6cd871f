// The blend rows at 256 bits. This file alone is built for AVX2, and the renderer calls it
// only on a processor that has it; it includes nothing but the kernels and the intrinsics, so
// that no inline function shared with other files is compiled here for AVX2.
#if defined(RPG_BLEND_AVX2)
#include <immintrin.h>

#include "platform/BlendRows.h"

namespace rpg::platform {

namespace {
RPG_BLEND_LANES(Avx2, 256, 256, 8);
}  // namespace

int blendPremultipliedAvx2(const uint32_t* s, uint32_t* d, int n) { return blend::premultipliedRows<Avx2>(s, d, n); }
int blendConstantAvx2(uint32_t s, uint32_t* d, int n) { return blend::constantRows<Avx2>(s, d, n); }
int blendPlainAvx2(const uint32_t* s, uint32_t* d, int n) { return blend::plainRows<Avx2>(s, d, n); }

}  // namespace rpg::platform
#endif
