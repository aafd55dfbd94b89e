// The software renderer: the two frame buffers, the drawing state, the
// per-pixel blend pipeline and the shapes.
//
// Every rule here is exact integer arithmetic, so a frame is the same on every
// machine. The span loops are specialised per blend mode and chosen once per
// draw; a draw computes its clipped rectangle once and never allocates.
#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
// GCC 12's AVX-512 headers fill unused lanes from _mm512_undefined_*, which
// its own uninitialised-use analysis then reports inside the headers.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

#include "platform/internal.h"
#include "platform/kit.h"
#include "platform/render.h"

namespace platform {
namespace {

uint32_t backBuffer[SCREEN_WIDTH * SCREEN_HEIGHT];
uint32_t frontBuffer[SCREEN_WIDTH * SCREEN_HEIGHT];

struct RenderState {
  int blendMode = DX_BLENDMODE_NOBLEND;
  int blendParam = 0;  // as the game passed it; clamped when a draw starts
  int brightR = 255, brightG = 255, brightB = 255;
  bool transSet = false;
  uint32_t transColor = 0;
};
RenderState state;

constexpr uint32_t ChannelR(uint32_t p) { return (p >> 16) & 0xFF; }
constexpr uint32_t ChannelG(uint32_t p) { return (p >> 8) & 0xFF; }
constexpr uint32_t ChannelB(uint32_t p) { return p & 0xFF; }
constexpr uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }

// rnd(x / 65025) for 0 <= x <= 255 * 65025; 65025 is odd, so no ties.
inline uint32_t Div65025Round(uint32_t x) { return (x + 32512) / 65025; }

int ClampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// The widest instruction set the processor offers (x86-64 always has SSE2).
int DetectSimdLevel() {
#if defined(__x86_64__)
  __builtin_cpu_init();  // may run before the library's own start-up code
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) {
    return SIMD_LEVEL_AVX512;
  }
  if (__builtin_cpu_supports("avx2")) return SIMD_LEVEL_AVX2;
#endif
#if defined(__SSE2__)
  return SIMD_LEVEL_SSE2;
#else
  return SIMD_LEVEL_NONE;
#endif
}
int simdLevel = DetectSimdLevel();

// One source pixel after brightness: s' per channel.
template <bool BRIGHT>
inline void ApplyBright(uint32_t p, const BlendState& b, uint32_t& r, uint32_t& g, uint32_t& bl) {
  r = ChannelR(p);
  g = ChannelG(p);
  bl = ChannelB(p);
  if constexpr (BRIGHT) {
    r = Div255Round(r * b.brightR);
    g = Div255Round(g * b.brightG);
    bl = Div255Round(bl * b.brightB);
  }
}

// d after one blend of (r, g, b) with weight a, for modes 1, 2, 3 and 11.
template <int MODE>
inline uint32_t BlendPixel(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  uint32_t dr = ChannelR(d), dg = ChannelG(d), db = ChannelB(d);
  if constexpr (MODE == DX_BLENDMODE_ALPHA) {
    uint32_t na = 255 - a;
    return Pack(Div255Round(r * a + dr * na), Div255Round(g * a + dg * na),
                Div255Round(b * a + db * na));
  } else if constexpr (MODE == DX_BLENDMODE_ADD) {
    return Pack(std::min<uint32_t>(255, dr + Div255Round(r * a)),
                std::min<uint32_t>(255, dg + Div255Round(g * a)),
                std::min<uint32_t>(255, db + Div255Round(b * a)));
  } else if constexpr (MODE == DX_BLENDMODE_SUB) {
    uint32_t tr = Div255Round(r * a), tg = Div255Round(g * a), tb = Div255Round(b * a);
    return Pack(dr > tr ? dr - tr : 0, dg > tg ? dg - tg : 0, db > tb ? db - tb : 0);
  } else {
    uint32_t k = 255 * (255 - a);
    return Pack(Div65025Round(dr * (r * a + k)), Div65025Round(dg * (g * a + k)),
                Div65025Round(db * (b * a + k)));
  }
}

// Floor and ceiling of a / b for b > 0.
constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
constexpr int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// floor(n / d) for a fixed d > 0 and an n that moves by the same step from
// one row to the next: the quotient and remainder are carried along, so a row
// costs a few additions and no division.
class FloorStepper {
 public:
  FloorStepper() = default;
  FloorStepper(int64_t n, int64_t d, int64_t step)
      : q_(FloorDiv(n, d)),
        r_(n - q_ * d),
        d_(d),
        stepQ_(FloorDiv(step, d)),
        stepR_(step - stepQ_ * d) {}
  int64_t Value() const { return q_; }
  // Without a branch: the carry is as good as random from row to row.
  [[gnu::always_inline]] void Next() {
    r_ += stepR_;
    const int64_t carry = r_ >= d_;
    q_ += stepQ_ + carry;
    r_ -= d_ & -carry;
  }

 private:
  int64_t q_ = 0, r_ = 0, d_ = 1, stepQ_ = 0, stepR_ = 0;  // n = q * d + r, 0 <= r < d
};

// On one axis of a rotated draw: the columns t of a row whose sample
// a + t * d lies in [0, limit), for a row start a that moves by e per row.
// With d > 0 they run from ceil(-a / d) to floor((limit - 1 - a) / d); with
// d < 0 from ceil((a - limit + 1) / -d) to floor(a / -d); with d = 0 the row
// is all in or all out.
class AxisColumns {
 public:
  AxisColumns(int64_t a, int64_t d, int64_t e, int64_t limit)
      : a_(a), e_(e), limit_(limit), flat_(d == 0) {
    if (d > 0) {
      first_ = FloorStepper(d - 1 - a, d, -e);
      last_ = FloorStepper(limit - 1 - a, d, -e);
    } else if (d < 0) {
      first_ = FloorStepper(a - limit - d, -d, e);
      last_ = FloorStepper(a, -d, e);
    }
  }
  // Narrows [first, last] to this axis's columns of the current row.
  [[gnu::always_inline]] void Narrow(int64_t& first, int64_t& last) const {
    if (flat_) {
      if (a_ < 0 || a_ >= limit_) last = first - 1;
      return;
    }
    first = std::max(first, first_.Value());
    last = std::min(last, last_.Value());
  }
  [[gnu::always_inline]] void Next() {
    if (flat_) {
      a_ += e_;
    } else {
      first_.Next();
      last_.Next();
    }
  }

 private:
  int64_t a_, e_, limit_;
  bool flat_;
  FloorStepper first_, last_;
};

// The columns of each row of a rotated draw whose samples lie inside the
// picture, exactly: the samples of a row move linearly on both axes, so they
// form one run, and the kernels need no test per pixel.
class RowBounds {
 public:
  explicit RowBounds(const SampledDraw& g)
      : u_(g.u, g.dux, g.duy, int64_t{g.width} << 32),
        v_(g.v, g.dvx, g.dvy, int64_t{g.height} << 32),
        lastColumn_(g.right - g.left - 1) {}

  // [lo, hi] of the current row; false when it has none.
  [[gnu::always_inline]] bool Columns(int& lo, int& hi) const {
    int64_t first = 0, last = lastColumn_;
    u_.Narrow(first, last);
    v_.Narrow(first, last);
    if (first > last) return false;
    lo = static_cast<int>(first);
    hi = static_cast<int>(last);
    return true;
  }
  [[gnu::always_inline]] void Next() {
    u_.Next();
    v_.Next();
  }

 private:
  AxisColumns u_, v_;
  int lastColumn_;
};

// Calls pick.template operator()<MODE, BRIGHT, FULL, TRANS>() for a draw's
// blend state and transparency flag and returns what it returns: the
// specialised kernels are chosen once per draw. Modes 1, 2 and 3 have their
// own kernels at P = 255; only mode 0 looks at the flag (the other modes skip
// A = 0 whatever it says).
template <bool BRIGHT, class PICK>
auto PickForMode(const BlendState& b, bool trans, PICK pick) {
  const bool full = b.param == 255;
  switch (b.mode) {
    case DX_BLENDMODE_ALPHA:
      if (full) return pick.template operator()<DX_BLENDMODE_ALPHA, BRIGHT, true, false>();
      return pick.template operator()<DX_BLENDMODE_ALPHA, BRIGHT, false, false>();
    case DX_BLENDMODE_ADD:
      if (full) return pick.template operator()<DX_BLENDMODE_ADD, BRIGHT, true, false>();
      return pick.template operator()<DX_BLENDMODE_ADD, BRIGHT, false, false>();
    case DX_BLENDMODE_SUB:
      if (full) return pick.template operator()<DX_BLENDMODE_SUB, BRIGHT, true, false>();
      return pick.template operator()<DX_BLENDMODE_SUB, BRIGHT, false, false>();
    case DX_BLENDMODE_MULA:
      return pick.template operator()<DX_BLENDMODE_MULA, BRIGHT, false, false>();
    default:
      if (trans) return pick.template operator()<DX_BLENDMODE_NOBLEND, BRIGHT, false, true>();
      return pick.template operator()<DX_BLENDMODE_NOBLEND, BRIGHT, false, false>();
  }
}

template <class PICK>
auto PickForBlend(const BlendState& b, bool trans, PICK pick) {
  if (b.brightFull) return PickForMode<false>(b, trans, pick);
  return PickForMode<true>(b, trans, pick);
}

using SampledDrawFn = void (*)(uint32_t* back, const SampledDraw& g, const BlendState& b);

// The rotated-draw kernel of family K for a draw.
template <class K>
SampledDrawFn ChooseKernel(const BlendState& b, bool trans, bool turn) {
  if (turn) {
    return PickForBlend(b, trans, []<int MODE, bool BRIGHT, bool FULL, bool TRANS>() {
      return &K::template Draw<MODE, BRIGHT, FULL, TRANS, true>;
    });
  }
  return PickForBlend(b, trans, []<int MODE, bool BRIGHT, bool FULL, bool TRANS>() {
    return &K::template Draw<MODE, BRIGHT, FULL, TRANS, false>;
  });
}

#if defined(__SSE2__)
// Four pixels at a time in 16-bit lanes (two pixels per register, channels
// B, G, R, A). Every product and sum stays within 0..65025, so the lanes
// never overflow and Div255 is exact; the results equal the scalar loops.
namespace sse {

// rnd(x / 255) per 16-bit lane for 0 <= x <= 65025: with t = x + 128,
// (t + (t >> 8)) >> 8 equals floor(257 * t / 65536), one high multiply.
inline __m128i Div255(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// rnd(d * m / 65025) per lane. d * m < 2^24 is exact in float, and the
// quotient lies at least 1/65025 from the next integer, more than half an
// ulp of any value below 256, so the correctly rounded division floors right.
inline __m128i MulDiv65025(__m128i d, __m128i m) {
  __m128i lo = _mm_mullo_epi16(d, m), hi = _mm_mulhi_epu16(d, m);
  const __m128i bias = _mm_set1_epi32(32512);
  const __m128 divisor = _mm_set1_ps(65025.0f);
  __m128i x0 = _mm_add_epi32(_mm_unpacklo_epi16(lo, hi), bias);
  __m128i x1 = _mm_add_epi32(_mm_unpackhi_epi16(lo, hi), bias);
  __m128i q0 = _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(x0), divisor));
  __m128i q1 = _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(x1), divisor));
  return _mm_packs_epi32(q0, q1);
}

// One register of two pixels: source s (alpha lane already cleared), its
// weights a (in every lane of the pixel) and destination d; returns new d.
template <int MODE>
inline __m128i BlendLanes(__m128i s, __m128i a, __m128i d) {
  const __m128i full = _mm_set1_epi16(255);
  if constexpr (MODE == DX_BLENDMODE_ALPHA) {
    return Div255(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
  } else if constexpr (MODE == DX_BLENDMODE_MULA) {
    __m128i m = _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(full, _mm_sub_epi16(full, a)));
    return MulDiv65025(d, m);
  } else {
    return Div255(_mm_mullo_epi16(s, a));  // the amount added or taken away
  }
}

// Processes count rounded down to a multiple of 4; returns how many.
template <int MODE, bool BRIGHT>
int BlendSpanMode(uint32_t* dst, const uint32_t* src, int count, const BlendState& b) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i param = _mm_set1_epi16(static_cast<short>(b.param));
  const __m128i rgbLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  const __m128i bright =
      _mm_set_epi16(0, static_cast<short>(b.brightR), static_cast<short>(b.brightG),
                    static_cast<short>(b.brightB), 0, static_cast<short>(b.brightR),
                    static_cast<short>(b.brightG), static_cast<short>(b.brightB));
  int n = count & ~3;
  for (int i = 0; i < n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
    // a = rnd(A * P / 255), spread over the pixel's lanes.
    __m128i aLo =
        Div255(_mm_mullo_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(sLo, 0xFF), 0xFF), param));
    __m128i aHi =
        Div255(_mm_mullo_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(sHi, 0xFF), 0xFF), param));
    if constexpr (BRIGHT) {
      sLo = Div255(_mm_mullo_epi16(sLo, bright));
      sHi = Div255(_mm_mullo_epi16(sHi, bright));
    } else {
      sLo = _mm_and_si128(sLo, rgbLanes);
      sHi = _mm_and_si128(sHi, rgbLanes);
    }
    __m128i out;
    if constexpr (MODE == DX_BLENDMODE_ADD || MODE == DX_BLENDMODE_SUB) {
      __m128i t =
          _mm_packus_epi16(BlendLanes<MODE>(sLo, aLo, zero), BlendLanes<MODE>(sHi, aHi, zero));
      out = MODE == DX_BLENDMODE_ADD ? _mm_adds_epu8(d, t) : _mm_subs_epu8(d, t);
    } else {
      __m128i dLo = _mm_unpacklo_epi8(d, zero), dHi = _mm_unpackhi_epi8(d, zero);
      out = _mm_packus_epi16(BlendLanes<MODE>(sLo, aLo, dLo), BlendLanes<MODE>(sHi, aHi, dHi));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
  return n;
}

template <bool BRIGHT>
int BlendSpanNoBlend(uint32_t* dst, const uint32_t* src, int count, bool trans,
                     const BlendState& b) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i bright =
      _mm_set_epi16(0, static_cast<short>(b.brightR), static_cast<short>(b.brightG),
                    static_cast<short>(b.brightB), 0, static_cast<short>(b.brightR),
                    static_cast<short>(b.brightG), static_cast<short>(b.brightB));
  int n = count & ~3;
  for (int i = 0; i < n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i keyed = _mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), zero);
    __m128i out;
    if constexpr (BRIGHT) {
      __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), bright));
      __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), bright));
      out = _mm_packus_epi16(lo, hi);
    } else {
      out = _mm_andnot_si128(alphaMask, s);
    }
    if (trans) {
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
      out = _mm_or_si128(_mm_and_si128(keyed, d), _mm_andnot_si128(keyed, out));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
  return n;
}

}  // namespace sse
#endif

#if defined(__x86_64__)
// The same kernels eight pixels at a time where the processor has AVX2
// (checked once at run time), the last few of a span under a mask, and the
// rotated draws, which fetch eight source pixels with one gather and blend
// them in registers. Unpacking and packing work within 128-bit halves, and
// every operation is per pixel, so the pixel order comes out as it went in.
namespace avx2 {

#define WIVEL_AVX2 __attribute__((target("avx2")))

// rnd(x / 255) per 16-bit lane for 0 <= x <= 65025: with t = x + 128,
// (t + (t >> 8)) >> 8 equals floor(257 * t / 65536), one high multiply.
WIVEL_AVX2 inline __m256i Div255(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

WIVEL_AVX2 inline __m256i MulDiv65025(__m256i d, __m256i m) {
  __m256i lo = _mm256_mullo_epi16(d, m), hi = _mm256_mulhi_epu16(d, m);
  const __m256i bias = _mm256_set1_epi32(32512);
  const __m256 divisor = _mm256_set1_ps(65025.0f);
  __m256i x0 = _mm256_add_epi32(_mm256_unpacklo_epi16(lo, hi), bias);
  __m256i x1 = _mm256_add_epi32(_mm256_unpackhi_epi16(lo, hi), bias);
  __m256i q0 = _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(x0), divisor));
  __m256i q1 = _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(x1), divisor));
  return _mm256_packs_epi32(q0, q1);
}

// The blend state spread over 16-bit lanes (channels B, G, R, A per pixel).
struct Lanes {
  __m256i param;   // P in every lane
  __m256i bright;  // brightness per colour lane, 0 in the alpha lane
};

WIVEL_AVX2 inline Lanes MakeLanes(const BlendState& b) {
  short r = static_cast<short>(b.brightR), g = static_cast<short>(b.brightG),
        bl = static_cast<short>(b.brightB);
  return Lanes{_mm256_set1_epi16(static_cast<short>(b.param)),
               _mm256_set_epi16(0, r, g, bl, 0, r, g, bl, 0, r, g, bl, 0, r, g, bl)};
}

template <int MODE>
WIVEL_AVX2 inline __m256i BlendLanes(__m256i s, __m256i a, __m256i d) {
  const __m256i full = _mm256_set1_epi16(255);
  if constexpr (MODE == DX_BLENDMODE_ALPHA) {
    return Div255(_mm256_add_epi16(_mm256_mullo_epi16(s, a),
                                   _mm256_mullo_epi16(d, _mm256_sub_epi16(full, a))));
  } else if constexpr (MODE == DX_BLENDMODE_MULA) {
    __m256i m = _mm256_add_epi16(_mm256_mullo_epi16(s, a),
                                 _mm256_mullo_epi16(full, _mm256_sub_epi16(full, a)));
    return MulDiv65025(d, m);
  } else {
    return Div255(_mm256_mullo_epi16(s, a));
  }
}

// Modes 1, 2, 3 and 11 for any source alpha: a = rnd(A * P / 255) per pixel.
template <int MODE, bool BRIGHT>
WIVEL_AVX2 inline __m256i BlendWeighted(__m256i s, __m256i d, const Lanes& k) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i sLo = _mm256_unpacklo_epi8(s, zero), sHi = _mm256_unpackhi_epi8(s, zero);
  __m256i aLo = Div255(
      _mm256_mullo_epi16(_mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sLo, 0xFF), 0xFF), k.param));
  __m256i aHi = Div255(
      _mm256_mullo_epi16(_mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sHi, 0xFF), 0xFF), k.param));
  if constexpr (BRIGHT) {
    sLo = Div255(_mm256_mullo_epi16(sLo, k.bright));
    sHi = Div255(_mm256_mullo_epi16(sHi, k.bright));
  } else {
    const __m256i rgbLanes = _mm256_set1_epi64x(0x0000FFFFFFFFFFFFll);
    sLo = _mm256_and_si256(sLo, rgbLanes);
    sHi = _mm256_and_si256(sHi, rgbLanes);
  }
  if constexpr (MODE == DX_BLENDMODE_ADD || MODE == DX_BLENDMODE_SUB) {
    __m256i t =
        _mm256_packus_epi16(BlendLanes<MODE>(sLo, aLo, zero), BlendLanes<MODE>(sHi, aHi, zero));
    return MODE == DX_BLENDMODE_ADD ? _mm256_adds_epu8(d, t) : _mm256_subs_epu8(d, t);
  } else {
    __m256i dLo = _mm256_unpacklo_epi8(d, zero), dHi = _mm256_unpackhi_epi8(d, zero);
    return _mm256_packus_epi16(BlendLanes<MODE>(sLo, aLo, dLo), BlendLanes<MODE>(sHi, aHi, dHi));
  }
}

// Modes 2 and 3. Pictures hold A = 255, or 0 where keyed, so a is P or 0 and
// the amount is rnd(s' * P / 255) on the opaque pixels; FULL (P = 255) makes
// it s' itself. Other alphas take the general path.
template <int MODE, bool BRIGHT, bool FULL>
WIVEL_AVX2 inline __m256i BlendAddSub(__m256i s, __m256i d, const Lanes& k) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i alpha = _mm256_srli_epi32(s, 24);
  __m256i opaque = _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255));
  __m256i keyed = _mm256_cmpeq_epi32(alpha, zero);
  if (_mm256_movemask_epi8(_mm256_or_si256(opaque, keyed)) != -1) {
    return BlendWeighted<MODE, BRIGHT>(s, d, k);
  }
  __m256i t = s;
  if constexpr (BRIGHT || !FULL) {
    __m256i lo = _mm256_unpacklo_epi8(s, zero), hi = _mm256_unpackhi_epi8(s, zero);
    if constexpr (BRIGHT) {
      lo = Div255(_mm256_mullo_epi16(lo, k.bright));
      hi = Div255(_mm256_mullo_epi16(hi, k.bright));
    }
    if constexpr (!FULL) {
      lo = Div255(_mm256_mullo_epi16(lo, k.param));
      hi = Div255(_mm256_mullo_epi16(hi, k.param));
    }
    t = _mm256_packus_epi16(lo, hi);
  }
  t = _mm256_and_si256(t, _mm256_srli_epi32(opaque, 8));  // RGB of opaque pixels only
  return MODE == DX_BLENDMODE_ADD ? _mm256_adds_epu8(d, t) : _mm256_subs_epu8(d, t);
}

// Mode 0 (and mode 1 at P = 255): d = s', keeping d where A = 0 when TRANS.
template <bool BRIGHT, bool TRANS>
WIVEL_AVX2 inline __m256i BlendCopy(__m256i s, __m256i d, const Lanes& k) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  __m256i out;
  if constexpr (BRIGHT) {
    __m256i lo = Div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), k.bright));
    __m256i hi = Div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), k.bright));
    out = _mm256_packus_epi16(lo, hi);
  } else {
    out = _mm256_andnot_si256(alphaMask, s);
  }
  if constexpr (TRANS) {
    __m256i keyed = _mm256_cmpeq_epi32(_mm256_and_si256(s, alphaMask), zero);
    out = _mm256_blendv_epi8(out, d, keyed);
  }
  return out;
}

template <int MODE, bool BRIGHT, bool FULL, bool TRANS>
WIVEL_AVX2 inline __m256i Blend8(__m256i s, __m256i d, const Lanes& k) {
  if constexpr (MODE == DX_BLENDMODE_NOBLEND) {
    return BlendCopy<BRIGHT, TRANS>(s, d, k);
  } else if constexpr (MODE == DX_BLENDMODE_ALPHA && FULL) {
    // With A 0 or 255, a is 0 or 255: rnd((s' * 255 + d * 0) / 255) = s', a
    // copy that skips A = 0.
    __m256i alpha = _mm256_srli_epi32(s, 24);
    __m256i either = _mm256_or_si256(_mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255)),
                                     _mm256_cmpeq_epi32(alpha, _mm256_setzero_si256()));
    if (_mm256_movemask_epi8(either) != -1) return BlendWeighted<MODE, BRIGHT>(s, d, k);
    return BlendCopy<BRIGHT, true>(s, d, k);
  } else if constexpr (MODE == DX_BLENDMODE_ADD || MODE == DX_BLENDMODE_SUB) {
    return BlendAddSub<MODE, BRIGHT, FULL>(s, d, k);
  } else {
    return BlendWeighted<MODE, BRIGHT>(s, d, k);
  }
}

// The high halves of two vectors of four 64-bit values, as eight 32-bit values
// in order.
WIVEL_AVX2 inline __m256i HighHalves(__m256i a, __m256i b) {
  __m256i mixed = _mm256_castps_si256(
      _mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), _MM_SHUFFLE(3, 1, 3, 1)));
  return _mm256_permute4x64_epi64(mixed, _MM_SHUFFLE(3, 1, 2, 0));
}

// The picture offsets of a row's samples, eight per step. Inside the picture
// the integer parts are below 2^14 and the offsets below 2^28, so 32-bit
// lanes hold them.
template <bool TURN>
struct Offsets {
  WIVEL_AVX2 explicit Offsets(const SampledDraw& g)
      : duLanes(_mm256_setr_epi64x(0, g.dux, 2 * g.dux, 3 * g.dux)),
        dvLanes(_mm256_setr_epi64x(0, g.dvx, 2 * g.dvx, 3 * g.dvx)),
        fourDu(_mm256_set1_epi64x(4 * g.dux)),
        fourDv(_mm256_set1_epi64x(4 * g.dvx)),
        stride(_mm256_set1_epi32(static_cast<int>(g.stride))),
        lastColumn(_mm256_set1_epi32(g.width - 1)) {}
  // The row's first sample is at (u, v).
  WIVEL_AVX2 void StartRow(int64_t u, int64_t v) {
    u0 = _mm256_add_epi64(_mm256_set1_epi64x(u), duLanes);
    v0 = _mm256_add_epi64(_mm256_set1_epi64x(v), dvLanes);
  }
  WIVEL_AVX2 __m256i Next() {
    __m256i u1 = _mm256_add_epi64(u0, fourDu), v1 = _mm256_add_epi64(v0, fourDv);
    __m256i x = HighHalves(u0, u1), y = HighHalves(v0, v1);
    u0 = _mm256_add_epi64(u1, fourDu);
    v0 = _mm256_add_epi64(v1, fourDv);
    if constexpr (TURN) x = _mm256_sub_epi32(lastColumn, x);
    return _mm256_add_epi32(_mm256_mullo_epi32(y, stride), x);
  }

  const __m256i duLanes, dvLanes, fourDu, fourDv, stride, lastColumn;
  __m256i u0, v0;
};

// The first n of eight lanes.
WIVEL_AVX2 inline __m256i FirstLanes(int n) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Rotated draws, eight pixels per step: the samples are fetched with one
// gather. Every column of a row's run samples inside the picture; past the
// end of the run the lanes are masked off, so nothing outside is read or
// written.
struct Rows {
  template <int MODE, bool BRIGHT, bool FULL, bool TRANS, bool TURN>
  WIVEL_AVX2 static void Draw(uint32_t* back, const SampledDraw& g, const BlendState& b) {
    const Lanes k = MakeLanes(b);
    RowBounds rows(g);
    Offsets<TURN> at(g);
    const int* origin = reinterpret_cast<const int*>(g.origin);
    int64_t uRow = g.u, vRow = g.v;
    for (int py = g.top; py < g.bottom; ++py, uRow += g.duy, vRow += g.dvy, rows.Next()) {
      int lo, hi;
      if (!rows.Columns(lo, hi)) continue;
      at.StartRow(uRow + lo * g.dux, vRow + lo * g.dvx);
      int* row = reinterpret_cast<int*>(back + py * SCREEN_WIDTH + g.left + lo);
      const int count = hi - lo + 1;
      for (int i = 0; i < count; i += 8) {
        __m256i offset = at.Next();
        int* out = row + i;
        if (count - i >= 8) {
          __m256i s = _mm256_i32gather_epi32(origin, offset, 4);
          __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out));
          _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                              Blend8<MODE, BRIGHT, FULL, TRANS>(s, d, k));
        } else {
          __m256i live = FirstLanes(count - i);
          __m256i s = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), origin, offset, live, 4);
          __m256i d = _mm256_maskload_epi32(out, live);
          _mm256_maskstore_epi32(out, live, Blend8<MODE, BRIGHT, FULL, TRANS>(s, d, k));
        }
      }
    }
  }

  // The samples of each row's run, row after row.
  template <bool TURN>
  WIVEL_AVX2 static void Sample(const SampledDraw& g, const SampleRun* runs, uint32_t* pixels) {
    Offsets<TURN> at(g);
    const int* origin = reinterpret_cast<const int*>(g.origin);
    int* out = reinterpret_cast<int*>(pixels);
    int64_t uRow = g.u, vRow = g.v;
    for (int r = 0; r < g.bottom - g.top; ++r, uRow += g.duy, vRow += g.dvy) {
      const int count = runs[r].count;
      at.StartRow(uRow + runs[r].lo * g.dux, vRow + runs[r].lo * g.dvx);
      for (int i = 0; i < count; i += 8) {
        __m256i offset = at.Next();
        if (count - i >= 8) {
          _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                              _mm256_i32gather_epi32(origin, offset, 4));
        } else {
          __m256i live = FirstLanes(count - i);
          _mm256_maskstore_epi32(
              out + i, live,
              _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), origin, offset, live, 4));
        }
      }
      out += count;
    }
  }
};

// A whole span: eight pixels per step, and the last few under a mask.
template <int MODE, bool BRIGHT, bool FULL, bool TRANS>
WIVEL_AVX2 inline void SpanWith(uint32_t* dst, const uint32_t* src, int count, const Lanes& k) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i),
                        Blend8<MODE, BRIGHT, FULL, TRANS>(s, d, k));
  }
  if (i == count) return;
  const __m256i live = FirstLanes(count - i);
  int* out = reinterpret_cast<int*>(dst + i);
  __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), live);
  __m256i d = _mm256_maskload_epi32(out, live);
  _mm256_maskstore_epi32(out, live, Blend8<MODE, BRIGHT, FULL, TRANS>(s, d, k));
}

template <int MODE, bool BRIGHT, bool FULL, bool TRANS>
WIVEL_AVX2 void SpanRows(const SpanRow* rows, int n, const BlendState& b) {
  const Lanes k = MakeLanes(b);
  for (int r = 0; r < n; ++r) {
    SpanWith<MODE, BRIGHT, FULL, TRANS>(rows[r].dst, rows[r].src, rows[r].count, k);
  }
}

#undef WIVEL_AVX2

}  // namespace avx2
#endif

#if defined(__x86_64__)
// Spans and rotated draws sixteen pixels at a time where the processor has
// AVX-512 (F and BW): the same arithmetic as the AVX2 kernels, with mask
// registers.
namespace avx512 {

#define WIVEL_AVX512 __attribute__((target("avx512f,avx512bw")))

WIVEL_AVX512 inline __m512i Div255(__m512i x) {
  return _mm512_mulhi_epu16(_mm512_add_epi16(x, _mm512_set1_epi16(128)), _mm512_set1_epi16(257));
}

WIVEL_AVX512 inline __m512i MulDiv65025(__m512i d, __m512i m) {
  __m512i lo = _mm512_mullo_epi16(d, m), hi = _mm512_mulhi_epu16(d, m);
  const __m512i bias = _mm512_set1_epi32(32512);
  const __m512 divisor = _mm512_set1_ps(65025.0f);
  __m512i x0 = _mm512_add_epi32(_mm512_unpacklo_epi16(lo, hi), bias);
  __m512i x1 = _mm512_add_epi32(_mm512_unpackhi_epi16(lo, hi), bias);
  __m512i q0 = _mm512_cvttps_epi32(_mm512_div_ps(_mm512_cvtepi32_ps(x0), divisor));
  __m512i q1 = _mm512_cvttps_epi32(_mm512_div_ps(_mm512_cvtepi32_ps(x1), divisor));
  return _mm512_packs_epi32(q0, q1);
}

struct Lanes {
  __m512i param;
  __m512i bright;
};

WIVEL_AVX512 inline Lanes MakeLanes(const BlendState& b) {
  uint64_t bright = uint64_t{b.brightB} | uint64_t{b.brightG} << 16 | uint64_t{b.brightR} << 32;
  return Lanes{_mm512_set1_epi16(static_cast<short>(b.param)),
               _mm512_set1_epi64(static_cast<long long>(bright))};
}

template <int MODE>
WIVEL_AVX512 inline __m512i BlendLanes(__m512i s, __m512i a, __m512i d) {
  const __m512i full = _mm512_set1_epi16(255);
  if constexpr (MODE == DX_BLENDMODE_ALPHA) {
    return Div255(_mm512_add_epi16(_mm512_mullo_epi16(s, a),
                                   _mm512_mullo_epi16(d, _mm512_sub_epi16(full, a))));
  } else if constexpr (MODE == DX_BLENDMODE_MULA) {
    __m512i m = _mm512_add_epi16(_mm512_mullo_epi16(s, a),
                                 _mm512_mullo_epi16(full, _mm512_sub_epi16(full, a)));
    return MulDiv65025(d, m);
  } else {
    return Div255(_mm512_mullo_epi16(s, a));
  }
}

template <int MODE, bool BRIGHT>
WIVEL_AVX512 inline __m512i BlendWeighted(__m512i s, __m512i d, const Lanes& k) {
  const __m512i zero = _mm512_setzero_si512();
  __m512i sLo = _mm512_unpacklo_epi8(s, zero), sHi = _mm512_unpackhi_epi8(s, zero);
  __m512i aLo = Div255(
      _mm512_mullo_epi16(_mm512_shufflehi_epi16(_mm512_shufflelo_epi16(sLo, 0xFF), 0xFF), k.param));
  __m512i aHi = Div255(
      _mm512_mullo_epi16(_mm512_shufflehi_epi16(_mm512_shufflelo_epi16(sHi, 0xFF), 0xFF), k.param));
  if constexpr (BRIGHT) {
    sLo = Div255(_mm512_mullo_epi16(sLo, k.bright));
    sHi = Div255(_mm512_mullo_epi16(sHi, k.bright));
  } else {
    const __m512i rgbLanes = _mm512_set1_epi64(0x0000FFFFFFFFFFFFll);
    sLo = _mm512_and_si512(sLo, rgbLanes);
    sHi = _mm512_and_si512(sHi, rgbLanes);
  }
  if constexpr (MODE == DX_BLENDMODE_ADD || MODE == DX_BLENDMODE_SUB) {
    __m512i t =
        _mm512_packus_epi16(BlendLanes<MODE>(sLo, aLo, zero), BlendLanes<MODE>(sHi, aHi, zero));
    return MODE == DX_BLENDMODE_ADD ? _mm512_adds_epu8(d, t) : _mm512_subs_epu8(d, t);
  } else {
    __m512i dLo = _mm512_unpacklo_epi8(d, zero), dHi = _mm512_unpackhi_epi8(d, zero);
    return _mm512_packus_epi16(BlendLanes<MODE>(sLo, aLo, dLo), BlendLanes<MODE>(sHi, aHi, dHi));
  }
}

template <int MODE, bool BRIGHT, bool FULL>
WIVEL_AVX512 inline __m512i BlendAddSub(__m512i s, __m512i d, const Lanes& k) {
  const __m512i zero = _mm512_setzero_si512();
  __m512i alpha = _mm512_srli_epi32(s, 24);
  __mmask16 opaque = _mm512_cmpeq_epi32_mask(alpha, _mm512_set1_epi32(255));
  __mmask16 keyed = _mm512_cmpeq_epi32_mask(alpha, zero);
  if (static_cast<uint16_t>(opaque | keyed) != 0xFFFF) return BlendWeighted<MODE, BRIGHT>(s, d, k);
  __m512i t = s;
  if constexpr (BRIGHT || !FULL) {
    __m512i lo = _mm512_unpacklo_epi8(s, zero), hi = _mm512_unpackhi_epi8(s, zero);
    if constexpr (BRIGHT) {
      lo = Div255(_mm512_mullo_epi16(lo, k.bright));
      hi = Div255(_mm512_mullo_epi16(hi, k.bright));
    }
    if constexpr (!FULL) {
      lo = Div255(_mm512_mullo_epi16(lo, k.param));
      hi = Div255(_mm512_mullo_epi16(hi, k.param));
    }
    t = _mm512_packus_epi16(lo, hi);
  }
  t = _mm512_maskz_and_epi32(opaque, t, _mm512_set1_epi32(0x00FFFFFF));
  return MODE == DX_BLENDMODE_ADD ? _mm512_adds_epu8(d, t) : _mm512_subs_epu8(d, t);
}

template <bool BRIGHT, bool TRANS>
WIVEL_AVX512 inline __m512i BlendCopy(__m512i s, __m512i d, const Lanes& k) {
  const __m512i zero = _mm512_setzero_si512();
  const __m512i alphaMask = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
  __m512i out;
  if constexpr (BRIGHT) {
    __m512i lo = Div255(_mm512_mullo_epi16(_mm512_unpacklo_epi8(s, zero), k.bright));
    __m512i hi = Div255(_mm512_mullo_epi16(_mm512_unpackhi_epi8(s, zero), k.bright));
    out = _mm512_packus_epi16(lo, hi);
  } else {
    out = _mm512_andnot_si512(alphaMask, s);
  }
  if constexpr (TRANS) out = _mm512_mask_blend_epi32(_mm512_testn_epi32_mask(s, alphaMask), out, d);
  return out;
}

template <int MODE, bool BRIGHT, bool FULL, bool TRANS>
WIVEL_AVX512 inline __m512i Blend16(__m512i s, __m512i d, const Lanes& k) {
  if constexpr (MODE == DX_BLENDMODE_NOBLEND) {
    return BlendCopy<BRIGHT, TRANS>(s, d, k);
  } else if constexpr (MODE == DX_BLENDMODE_ALPHA && FULL) {
    __m512i alpha = _mm512_srli_epi32(s, 24);
    __mmask16 either = _mm512_cmpeq_epi32_mask(alpha, _mm512_set1_epi32(255)) |
                       _mm512_cmpeq_epi32_mask(alpha, _mm512_setzero_si512());
    if (static_cast<uint16_t>(either) != 0xFFFF) return BlendWeighted<MODE, BRIGHT>(s, d, k);
    return BlendCopy<BRIGHT, true>(s, d, k);
  } else if constexpr (MODE == DX_BLENDMODE_ADD || MODE == DX_BLENDMODE_SUB) {
    return BlendAddSub<MODE, BRIGHT, FULL>(s, d, k);
  } else {
    return BlendWeighted<MODE, BRIGHT>(s, d, k);
  }
}

// The picture offsets of a row's samples, sixteen per step: samples 0..7 and
// 8..15 of each step as 64-bit lanes, their integer parts gathered into one
// register.
template <bool TURN>
struct Offsets {
  WIVEL_AVX512 explicit Offsets(const SampledDraw& g)
      : duLanes(Multiples(g.dux)),
        dvLanes(Multiples(g.dvx)),
        eightDu(_mm512_set1_epi64(8 * g.dux)),
        eightDv(_mm512_set1_epi64(8 * g.dvx)),
        sixteenDu(_mm512_set1_epi64(16 * g.dux)),
        sixteenDv(_mm512_set1_epi64(16 * g.dvx)),
        highHalves(_mm512_setr_epi32(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31)),
        stride(_mm512_set1_epi32(static_cast<int>(g.stride))),
        lastColumn(_mm512_set1_epi32(g.width - 1)) {}
  WIVEL_AVX512 void StartRow(int64_t u, int64_t v) {
    uLo = _mm512_add_epi64(_mm512_set1_epi64(u), duLanes);
    vLo = _mm512_add_epi64(_mm512_set1_epi64(v), dvLanes);
    uHi = _mm512_add_epi64(uLo, eightDu);
    vHi = _mm512_add_epi64(vLo, eightDv);
  }
  WIVEL_AVX512 __m512i Next() {
    __m512i x = _mm512_permutex2var_epi32(uLo, highHalves, uHi);
    __m512i y = _mm512_permutex2var_epi32(vLo, highHalves, vHi);
    uLo = _mm512_add_epi64(uLo, sixteenDu);
    uHi = _mm512_add_epi64(uHi, sixteenDu);
    vLo = _mm512_add_epi64(vLo, sixteenDv);
    vHi = _mm512_add_epi64(vHi, sixteenDv);
    if constexpr (TURN) x = _mm512_sub_epi32(lastColumn, x);
    return _mm512_add_epi32(_mm512_mullo_epi32(y, stride), x);
  }
  WIVEL_AVX512 static __m512i Multiples(int64_t d) {
    return _mm512_setr_epi64(0, d, 2 * d, 3 * d, 4 * d, 5 * d, 6 * d, 7 * d);
  }

  const __m512i duLanes, dvLanes, eightDu, eightDv, sixteenDu, sixteenDv, highHalves, stride,
      lastColumn;
  __m512i uLo, uHi, vLo, vHi;
};

WIVEL_AVX512 inline __mmask16 FirstLanes(int n) {
  return n >= 16 ? 0xFFFF : static_cast<__mmask16>((1u << n) - 1);
}

// Rotated draws, sixteen pixels per step, masked like the AVX2 kernels.
struct Rows {
  template <int MODE, bool BRIGHT, bool FULL, bool TRANS, bool TURN>
  WIVEL_AVX512 static void Draw(uint32_t* back, const SampledDraw& g, const BlendState& b) {
    const Lanes k = MakeLanes(b);
    RowBounds rows(g);
    Offsets<TURN> at(g);
    int64_t uRow = g.u, vRow = g.v;
    for (int py = g.top; py < g.bottom; ++py, uRow += g.duy, vRow += g.dvy, rows.Next()) {
      int lo, hi;
      if (!rows.Columns(lo, hi)) continue;
      at.StartRow(uRow + lo * g.dux, vRow + lo * g.dvx);
      uint32_t* row = back + py * SCREEN_WIDTH + g.left + lo;
      const int count = hi - lo + 1;
      for (int i = 0; i < count; i += 16) {
        __m512i offset = at.Next();
        uint32_t* out = row + i;
        if (count - i >= 16) {
          __m512i s = _mm512_i32gather_epi32(offset, g.origin, 4);
          __m512i d = _mm512_loadu_si512(out);
          _mm512_storeu_si512(out, Blend16<MODE, BRIGHT, FULL, TRANS>(s, d, k));
        } else {
          const __mmask16 live = FirstLanes(count - i);
          __m512i s =
              _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), live, offset, g.origin, 4);
          __m512i d = _mm512_maskz_loadu_epi32(live, out);
          _mm512_mask_storeu_epi32(out, live, Blend16<MODE, BRIGHT, FULL, TRANS>(s, d, k));
        }
      }
    }
  }

  template <bool TURN>
  WIVEL_AVX512 static void Sample(const SampledDraw& g, const SampleRun* runs, uint32_t* pixels) {
    Offsets<TURN> at(g);
    int64_t uRow = g.u, vRow = g.v;
    for (int r = 0; r < g.bottom - g.top; ++r, uRow += g.duy, vRow += g.dvy) {
      const int count = runs[r].count;
      at.StartRow(uRow + runs[r].lo * g.dux, vRow + runs[r].lo * g.dvx);
      for (int i = 0; i < count; i += 16) {
        const __mmask16 live = FirstLanes(count - i);
        _mm512_mask_storeu_epi32(
            pixels + i, live,
            _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), live, at.Next(), g.origin, 4));
      }
      pixels += count;
    }
  }
};

// A whole span: sixteen pixels per step, and the last few under a mask.
template <int MODE, bool BRIGHT, bool FULL, bool TRANS>
WIVEL_AVX512 inline void SpanWith(uint32_t* dst, const uint32_t* src, int count, const Lanes& k) {
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    __m512i s = _mm512_loadu_si512(src + i), d = _mm512_loadu_si512(dst + i);
    _mm512_storeu_si512(dst + i, Blend16<MODE, BRIGHT, FULL, TRANS>(s, d, k));
  }
  if (i == count) return;
  const __mmask16 live = FirstLanes(count - i);
  __m512i s = _mm512_maskz_loadu_epi32(live, src + i), d = _mm512_maskz_loadu_epi32(live, dst + i);
  _mm512_mask_storeu_epi32(dst + i, live, Blend16<MODE, BRIGHT, FULL, TRANS>(s, d, k));
}

template <int MODE, bool BRIGHT, bool FULL, bool TRANS>
WIVEL_AVX512 void SpanRows(const SpanRow* rows, int n, const BlendState& b) {
  const Lanes k = MakeLanes(b);
  for (int r = 0; r < n; ++r) {
    SpanWith<MODE, BRIGHT, FULL, TRANS>(rows[r].dst, rows[r].src, rows[r].count, k);
  }
}

#undef WIVEL_AVX512

}  // namespace avx512
#endif

template <bool BRIGHT>
void BlendSpanNoBlend(uint32_t* dst, const uint32_t* src, int count, bool trans,
                      const BlendState& b) {
  int i = 0;
#if defined(__SSE2__)
  if (simdLevel >= SIMD_LEVEL_SSE2)
    i += sse::BlendSpanNoBlend<BRIGHT>(dst + i, src + i, count - i, trans, b);
#endif
  for (; i < count; ++i) {
    uint32_t s = src[i];
    if (trans && (s >> 24) == 0) continue;
    uint32_t r, g, bl;
    ApplyBright<BRIGHT>(s, b, r, g, bl);
    dst[i] = Pack(r, g, bl);
  }
}

// Modes 1, 2, 3 and 11. A pixel with A = 0 has a = 0, which leaves the
// destination as it is in all four modes, so it is skipped whatever trans says.
template <int MODE, bool BRIGHT>
void BlendSpanMode(uint32_t* dst, const uint32_t* src, int count, const BlendState& b) {
  const uint32_t p = b.param;
  int i = 0;
#if defined(__SSE2__)
  if (simdLevel >= SIMD_LEVEL_SSE2)
    i += sse::BlendSpanMode<MODE, BRIGHT>(dst + i, src + i, count - i, b);
#endif
  for (; i < count; ++i) {
    uint32_t s = src[i];
    uint32_t alpha = s >> 24;
    if (alpha == 0) continue;
    uint32_t a = alpha == 255 ? p : Div255Round(alpha * p);
    uint32_t r, g, bl;
    ApplyBright<BRIGHT>(s, b, r, g, bl);
    dst[i] = BlendPixel<MODE>(dst[i], r, g, bl, a);
  }
}

// Whether every source alpha is 0 or 255, as in every picture.
bool KeyedOrOpaque(const uint32_t* src, int count) {
  bool all = true;
  for (int i = 0; i < count; ++i) {
    uint32_t alpha = src[i] >> 24;
    all &= alpha == 0 || alpha == 255;
  }
  return all;
}

template <bool BRIGHT>
void BlendSpanDispatch(uint32_t* dst, const uint32_t* src, int count, bool trans,
                       const BlendState& b) {
  switch (b.mode) {
    case DX_BLENDMODE_ALPHA:
      if (b.param == 255 && KeyedOrOpaque(src, count)) {
        // With A 0 or 255, a is 0 or 255: rnd((s' * 255 + d * 0) / 255) = s',
        // a copy that skips A = 0.
        BlendSpanNoBlend<BRIGHT>(dst, src, count, true, b);
      } else {
        BlendSpanMode<DX_BLENDMODE_ALPHA, BRIGHT>(dst, src, count, b);
      }
      break;
    case DX_BLENDMODE_ADD:
      BlendSpanMode<DX_BLENDMODE_ADD, BRIGHT>(dst, src, count, b);
      break;
    case DX_BLENDMODE_SUB:
      BlendSpanMode<DX_BLENDMODE_SUB, BRIGHT>(dst, src, count, b);
      break;
    case DX_BLENDMODE_MULA:
      BlendSpanMode<DX_BLENDMODE_MULA, BRIGHT>(dst, src, count, b);
      break;
    default:
      BlendSpanNoBlend<BRIGHT>(dst, src, count, trans, b);
      break;
  }
}

// The samples of a row from (u, v) on, one at a time.
template <bool TURN>
void SampleRow(const SampledDraw& g, int64_t u, int64_t v, int count, uint32_t* out) {
  for (int t = 0; t < count; ++t, u += g.dux, v += g.dvx) {
    int64_t x = u >> 32, y = v >> 32;
    out[t] = g.origin[y * g.stride + (TURN ? g.width - 1 - x : x)];
  }
}

// Rotated draws without wide registers: each row's run of samples fetched in
// turn and blended as a span (the blend state alone picks the span's
// pipeline).
struct PortableRows {
  template <int MODE, bool BRIGHT, bool FULL, bool TRANS, bool TURN>
  static void Draw(uint32_t* back, const SampledDraw& g, const BlendState& b) {
    RowBounds rows(g);
    uint32_t samples[SCREEN_WIDTH];
    int64_t uRow = g.u, vRow = g.v;
    for (int py = g.top; py < g.bottom; ++py, uRow += g.duy, vRow += g.dvy, rows.Next()) {
      int lo, hi;
      if (!rows.Columns(lo, hi)) continue;
      SampleRow<TURN>(g, uRow + lo * g.dux, vRow + lo * g.dvx, hi - lo + 1, samples);
      BlendSpan(back + py * SCREEN_WIDTH + g.left + lo, samples, hi - lo + 1, TRANS, b);
    }
  }

  template <bool TURN>
  static void Sample(const SampledDraw& g, const SampleRun* runs, uint32_t* pixels) {
    int64_t uRow = g.u, vRow = g.v;
    for (int r = 0; r < g.bottom - g.top; ++r, uRow += g.duy, vRow += g.dvy) {
      SampleRow<TURN>(g, uRow + runs[r].lo * g.dux, vRow + runs[r].lo * g.dvx, runs[r].count,
                      pixels);
      pixels += runs[r].count;
    }
  }
};

using Wide = __int128;  // products of 33-bit coordinates need more than 64 bits

// Largest t >= 0 with t * t <= v.
int64_t ISqrt(Wide v) {
  if (v <= 0) return 0;
  Wide t = 0;
  for (Wide bit = Wide{1} << 124; bit != 0; bit >>= 2) {
    if (v >= t + bit) {
      v -= t + bit;
      t = (t >> 1) + bit;
    } else {
      t >>= 1;
    }
  }
  return static_cast<int64_t>(t);
}

void FillRect(int x1, int y1, int x2, int y2, uint32_t color, const BlendState& b) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, SCREEN_WIDTH);
  y2 = std::min(y2, SCREEN_HEIGHT);
  if (x2 <= x1 || y2 <= y1) return;
  for (int y = y1; y < y2; ++y) FillSpan(backBuffer + y * SCREEN_WIDTH + x1, color, x2 - x1, b);
}

// Fills row y from x1 to x2 inclusive (64-bit ends, clipped here).
void FillRowClipped(int y, int64_t x1, int64_t x2, uint32_t color, const BlendState& b) {
  if (y < 0 || y >= SCREEN_HEIGHT) return;
  x1 = std::max<int64_t>(x1, 0);
  x2 = std::min<int64_t>(x2, SCREEN_WIDTH - 1);
  if (x2 < x1) return;
  FillSpan(backBuffer + y * SCREEN_WIDTH + x1, color, static_cast<int>(x2 - x1 + 1), b);
}

// The disc of DrawCircle: the x range [lo, hi] of row py, empty when lo > hi.
// A pixel is covered when (px + 0.5 - x)^2 + (py + 0.5 - y)^2 < r^2; in doubled
// coordinates (2px + 1 - 2x)^2 < 4r^2 - (2py + 1 - 2y)^2.
void CircleRow(int64_t x, int64_t y, int64_t r, int64_t py, int64_t& lo, int64_t& hi) {
  Wide k = 2 * py + 1 - 2 * y;
  Wide rest = 4 * Wide{r} * r - k * k;
  if (rest <= 0) {
    lo = 1;
    hi = 0;
    return;
  }
  int64_t t = ISqrt(rest - 1);  // largest |2px + 1 - 2x| allowed
  lo = CeilDiv(2 * x - 1 - t, 2);
  hi = FloorDiv(2 * x - 1 + t, 2);
}

// Triangle coverage in doubled coordinates: pixel centre (2px + 1, 2py + 1)
// against vertices 2v, with the top-left rule.
struct TriangleEdges {
  int64_t ax[3], ay[3], bx[3], by[3];
  bool inclusive[3];  // a pixel centre on a top or left edge is covered
};

bool SetUpTriangle(int x1, int y1, int x2, int y2, int x3, int y3, TriangleEdges& t) {
  int64_t vx[3] = {2 * int64_t{x1}, 2 * int64_t{x2}, 2 * int64_t{x3}};
  int64_t vy[3] = {2 * int64_t{y1}, 2 * int64_t{y2}, 2 * int64_t{y3}};
  Wide area = Wide{vx[1] - vx[0]} * (vy[2] - vy[0]) - Wide{vy[1] - vy[0]} * (vx[2] - vx[0]);
  if (area == 0) return false;
  if (area < 0) {  // make the order clockwise on screen
    std::swap(vx[1], vx[2]);
    std::swap(vy[1], vy[2]);
  }
  for (int e = 0; e < 3; ++e) {
    int n = (e + 1) % 3;
    t.ax[e] = vx[e];
    t.ay[e] = vy[e];
    t.bx[e] = vx[n];
    t.by[e] = vy[n];
    // Clockwise on screen (y down): a top edge runs left to right, a left
    // edge runs upwards.
    bool top = vy[n] == vy[e] && vx[n] > vx[e];
    bool left = vy[n] < vy[e];
    t.inclusive[e] = top || left;
  }
  return true;
}

bool TriangleCovers(const TriangleEdges& t, int px, int py) {
  int64_t cx = 2 * int64_t{px} + 1, cy = 2 * int64_t{py} + 1;
  for (int e = 0; e < 3; ++e) {
    Wide w = Wide{t.bx[e] - t.ax[e]} * (cy - t.ay[e]) - Wide{t.by[e] - t.ay[e]} * (cx - t.ax[e]);
    if (w < 0 || (w == 0 && !t.inclusive[e])) return false;
  }
  return true;
}

}  // namespace

const uint32_t* BackBuffer() { return backBuffer; }
const uint32_t* FrontBuffer() { return frontBuffer; }
uint32_t* MutableBackBuffer() { return backBuffer; }
uint32_t* MutableFrontBuffer() { return frontBuffer; }

void CopyBackToFront() { std::memcpy(frontBuffer, backBuffer, sizeof(backBuffer)); }

void ResetRenderState() {
  state = RenderState{};
  std::memset(backBuffer, 0, sizeof(backBuffer));
  std::memset(frontBuffer, 0, sizeof(frontBuffer));
}

BlendState CurrentBlend() {
  BlendState b;
  switch (state.blendMode) {
    case DX_BLENDMODE_ALPHA:
    case DX_BLENDMODE_ADD:
    case DX_BLENDMODE_SUB:
    case DX_BLENDMODE_MULA:
      b.mode = state.blendMode;
      break;
    default:
      b.mode = DX_BLENDMODE_NOBLEND;
      break;
  }
  b.param = static_cast<uint32_t>(ClampByte(state.blendParam));
  b.brightR = static_cast<uint32_t>(state.brightR);
  b.brightG = static_cast<uint32_t>(state.brightG);
  b.brightB = static_cast<uint32_t>(state.brightB);
  b.brightFull = b.brightR == 255 && b.brightG == 255 && b.brightB == 255;
  return b;
}

void BlendSpan(uint32_t* dst, const uint32_t* src, int count, bool trans, const BlendState& b) {
  if (count <= 0) return;
  const SpanRow row{dst, src, count};
  ChooseSpanRows(b, trans)(&row, 1, b);
}

void DrawSampled(const SampledDraw& g, bool trans, bool turn, const BlendState& b) {
  if (g.left >= g.right || g.top >= g.bottom) return;
  // With P = 0 modes 1, 2, 3 and 11 leave every pixel as it is.
  if (b.mode != DX_BLENDMODE_NOBLEND && b.param == 0) return;
  SampledDrawFn draw = ChooseKernel<PortableRows>(b, trans, turn);
#if defined(__x86_64__)
  if (simdLevel >= SIMD_LEVEL_AVX512) {
    draw = ChooseKernel<avx512::Rows>(b, trans, turn);
  } else if (simdLevel >= SIMD_LEVEL_AVX2) {
    draw = ChooseKernel<avx2::Rows>(b, trans, turn);
  }
#endif
  draw(backBuffer, g, b);
}

int64_t FindSampleRuns(const SampledDraw& g, SampleRun* runs) {
  RowBounds rows(g);
  int64_t total = 0;
  for (int r = 0; r < g.bottom - g.top; ++r, rows.Next()) {
    int lo, hi;
    if (rows.Columns(lo, hi)) {
      runs[r] = SampleRun{lo, hi - lo + 1};
      total += hi - lo + 1;
    } else {
      runs[r] = SampleRun{0, 0};
    }
  }
  return total;
}

namespace {

template <class K>
void TakeSamplesWith(const SampledDraw& g, bool turn, const SampleRun* runs, uint32_t* pixels) {
  if (turn) {
    K::template Sample<true>(g, runs, pixels);
  } else {
    K::template Sample<false>(g, runs, pixels);
  }
}

}  // namespace

void TakeSamples(const SampledDraw& g, bool turn, const SampleRun* runs, uint32_t* pixels) {
#if defined(__x86_64__)
  if (simdLevel >= SIMD_LEVEL_AVX512) return TakeSamplesWith<avx512::Rows>(g, turn, runs, pixels);
  if (simdLevel >= SIMD_LEVEL_AVX2) return TakeSamplesWith<avx2::Rows>(g, turn, runs, pixels);
#endif
  TakeSamplesWith<PortableRows>(g, turn, runs, pixels);
}

namespace {

void SkipRows(const SpanRow*, int, const BlendState&) {}

// Without AVX2: four pixels at a time where SSE2 is there, the rest one by one.
template <bool TRANS>
void NarrowRows(const SpanRow* rows, int n, const BlendState& b) {
  for (int r = 0; r < n; ++r) {
    if (b.brightFull) {
      BlendSpanDispatch<false>(rows[r].dst, rows[r].src, rows[r].count, TRANS, b);
    } else {
      BlendSpanDispatch<true>(rows[r].dst, rows[r].src, rows[r].count, TRANS, b);
    }
  }
}

}  // namespace

SpanRowsFn ChooseSpanRows(const BlendState& b, bool trans) {
  // With P = 0 modes 1, 2, 3 and 11 leave every pixel as it is.
  if (b.mode != DX_BLENDMODE_NOBLEND && b.param == 0) return &SkipRows;
#if defined(__x86_64__)
  if (simdLevel >= SIMD_LEVEL_AVX512) {
    return PickForBlend(b, trans, []<int MODE, bool BRIGHT, bool FULL, bool TRANS>() {
      return &avx512::SpanRows<MODE, BRIGHT, FULL, TRANS>;
    });
  }
  if (simdLevel >= SIMD_LEVEL_AVX2) {
    return PickForBlend(b, trans, []<int MODE, bool BRIGHT, bool FULL, bool TRANS>() {
      return &avx2::SpanRows<MODE, BRIGHT, FULL, TRANS>;
    });
  }
#endif
  return trans ? &NarrowRows<true> : &NarrowRows<false>;
}

int LimitRendererSimd(int level) {
  simdLevel = std::clamp(level, static_cast<int>(SIMD_LEVEL_NONE), DetectSimdLevel());
  return simdLevel;
}

void FillSpan(uint32_t* dst, uint32_t color, int count, const BlendState& b) {
  if (count <= 0) return;
  if (b.mode == DX_BLENDMODE_NOBLEND) {
    uint32_t c =
        Pack(Div255Round(ChannelR(color) * b.brightR), Div255Round(ChannelG(color) * b.brightG),
             Div255Round(ChannelB(color) * b.brightB));
    std::fill(dst, dst + count, c);
    return;
  }
  // An opaque pixel of the colour through the picture pipeline, in chunks.
  constexpr int CHUNK = 64;
  uint32_t source[CHUNK];
  std::fill(source, source + CHUNK, 0xFF000000u | (color & 0xFFFFFFu));
  for (int done = 0; done < count; done += CHUNK) {
    BlendSpan(dst + done, source, std::min(CHUNK, count - done), false, b);
  }
}

void PlotPixel(int x, int y, uint32_t color, const BlendState& b) {
  if (x < 0 || y < 0 || x >= SCREEN_WIDTH || y >= SCREEN_HEIGHT) return;
  FillSpan(backBuffer + y * SCREEN_WIDTH + x, color, 1, b);
}

bool TransColorSet() { return state.transSet; }
uint32_t TransColor() { return state.transColor; }

namespace {
bool pixelsOff = false;
}  // namespace

void SetPixelsOff(bool off) { pixelsOff = off; }
bool PixelsOff() { return pixelsOff; }

}  // namespace platform

using namespace platform;

// Only nearest sampling is drawn; the call is accepted so start-up can ask.
int SetDrawMode(int mode) { return mode == DX_DRAWMODE_NEAREST ? 0 : -1; }

// The frame is always 640x480 with 32-bit colour inside; 16-bit output is
// not emulated, so any colour depth is accepted.
int SetGraphMode(int width, int height, int colorBits, int refreshRate) {
  (void)colorBits;
  (void)refreshRate;
  return width == SCREEN_WIDTH && height == SCREEN_HEIGHT ? 0 : -1;
}

int SetTransColor(int r, int g, int b) {
  if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) return -1;
  state.transSet = true;
  state.transColor =
      Pack(static_cast<uint32_t>(r), static_cast<uint32_t>(g), static_cast<uint32_t>(b));
  return 0;
}

// Drawing always goes to the back buffer, which ScreenFlip presents.
int SetDrawScreen(int screen) { return screen == DX_SCREEN_BACK ? 0 : -1; }

// A frame starts with a clear.
int ClearDrawScreen() {
  if (!PixelsOff()) std::memset(backBuffer, 0, sizeof(backBuffer));
  StartKeptRotationFrame();
  return 0;
}

unsigned int GetColor(int r, int g, int b) {
  return (static_cast<unsigned>(ClampByte(r)) << 16) | (static_cast<unsigned>(ClampByte(g)) << 8) |
         static_cast<unsigned>(ClampByte(b));
}

int SetDrawBlendMode(int mode, int param) {
  state.blendMode = mode;
  state.blendParam = param;
  return 0;
}

int SetDrawBright(int r, int g, int b) {
  state.brightR = ClampByte(r);
  state.brightG = ClampByte(g);
  state.brightB = ClampByte(b);
  return 0;
}

int DrawBox(int x1, int y1, int x2, int y2, unsigned int color, int fillFlag) {
  if (x2 <= x1 || y2 <= y1 || PixelsOff()) return 0;
  BlendState b = CurrentBlend();
  color &= 0xFFFFFFu;
  if (fillFlag) {
    FillRect(x1, y1, x2, y2, color, b);
    return 0;
  }
  // The 1-pixel border, each pixel drawn once (it matters when blending).
  FillRect(x1, y1, x2, y1 + 1, color, b);
  if (y2 - 1 > y1) FillRect(x1, y2 - 1, x2, y2, color, b);
  if (y2 - y1 > 2) {
    FillRect(x1, y1 + 1, x1 + 1, y2 - 1, color, b);
    if (x2 - 1 > x1) FillRect(x2 - 1, y1 + 1, x2, y2 - 1, color, b);
  }
  return 0;
}

int DrawCircle(int x, int y, int r, unsigned int color, int fillFlag) {
  if (r <= 0 || PixelsOff()) return 0;
  BlendState b = CurrentBlend();
  color &= 0xFFFFFFu;
  int64_t rowFirst = std::max<int64_t>(int64_t{y} - r - 1, 0);
  int64_t rowLast = std::min<int64_t>(int64_t{y} + r, SCREEN_HEIGHT - 1);
  for (int64_t py = rowFirst; py <= rowLast; ++py) {
    int64_t lo, hi;
    CircleRow(x, y, r, py, lo, hi);
    if (lo > hi) continue;
    if (fillFlag) {
      FillRowClipped(static_cast<int>(py), lo, hi, color, b);
      continue;
    }
    // Outline: the disc's pixels with a 4-neighbour outside the disc.
    int64_t aboveLo, aboveHi, belowLo, belowHi;
    CircleRow(x, y, r, py - 1, aboveLo, aboveHi);
    CircleRow(x, y, r, py + 1, belowLo, belowHi);
    int64_t innerLo = std::max({aboveLo, belowLo, lo + 1});
    int64_t innerHi = std::min({aboveHi, belowHi, hi - 1});
    if (innerLo > innerHi) {
      FillRowClipped(static_cast<int>(py), lo, hi, color, b);
    } else {
      FillRowClipped(static_cast<int>(py), lo, innerLo - 1, color, b);
      FillRowClipped(static_cast<int>(py), innerHi + 1, hi, color, b);
    }
  }
  return 0;
}

// Bresenham's line from (x1, y1) up to but excluding (x2, y2): one pixel per
// step of the major axis, the minor coordinate rounded to nearest (halves
// away from the start). Written in closed form so that only the steps on the
// screen are visited.
int DrawLine(int x1, int y1, int x2, int y2, unsigned int color) {
  if (PixelsOff()) return 0;
  BlendState b = CurrentBlend();
  color &= 0xFFFFFFu;
  int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
  int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  bool xMajor = adx >= ady;
  int64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  if (major == 0) return 0;
  int64_t majorStart = xMajor ? x1 : y1, minorStart = xMajor ? y1 : x1;
  int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  int64_t majorLimit = xMajor ? SCREEN_WIDTH : SCREEN_HEIGHT;
  // Steps i in [0, major) whose major coordinate lies on the screen.
  int64_t first, last;
  if (majorSign > 0) {
    first = std::max<int64_t>(0, -majorStart);
    last = std::min<int64_t>(major - 1, majorLimit - 1 - majorStart);
  } else {
    first = std::max<int64_t>(0, majorStart - (majorLimit - 1));
    last = std::min<int64_t>(major - 1, majorStart);
  }
  for (int64_t i = first; i <= last; ++i) {
    int64_t along = majorStart + majorSign * i;
    int64_t across = minorStart + minorSign * static_cast<int64_t>((2 * Wide{i} * minor + major) /
                                                                   (2 * Wide{major}));
    if (xMajor) {
      if (across >= 0 && across < SCREEN_HEIGHT)
        PlotPixel(static_cast<int>(along), static_cast<int>(across), color, b);
    } else {
      if (across >= 0 && across < SCREEN_WIDTH)
        PlotPixel(static_cast<int>(across), static_cast<int>(along), color, b);
    }
  }
  return 0;
}

int DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, unsigned int color, int fillFlag) {
  if (PixelsOff()) return 0;
  TriangleEdges t;
  if (!SetUpTriangle(x1, y1, x2, y2, x3, y3, t)) return 0;
  BlendState b = CurrentBlend();
  color &= 0xFFFFFFu;
  int left = std::max(std::min({x1, x2, x3}), 0);
  int right = std::min(std::max({x1, x2, x3}), SCREEN_WIDTH - 1);
  int top = std::max(std::min({y1, y2, y3}), 0);
  int bottom = std::min(std::max({y1, y2, y3}), SCREEN_HEIGHT - 1);
  for (int py = top; py <= bottom; ++py) {
    uint32_t* row = backBuffer + py * SCREEN_WIDTH;
    int runStart = -1;
    for (int px = left; px <= right + 1; ++px) {
      bool in = px <= right && TriangleCovers(t, px, py);
      if (in && !fillFlag) {
        // Outline: covered pixels with a 4-neighbour outside the triangle.
        in = !(TriangleCovers(t, px - 1, py) && TriangleCovers(t, px + 1, py) &&
               TriangleCovers(t, px, py - 1) && TriangleCovers(t, px, py + 1));
      }
      if (in && runStart < 0) runStart = px;
      if (!in && runStart >= 0) {
        FillSpan(row + runStart, color, px - runStart, b);
        runStart = -1;
      }
    }
  }
  return 0;
}
