// The software renderer: the two frame buffers, the drawing state, the
// per-pixel blend pipeline and the shapes.
//
// Every rule here is exact integer arithmetic, so a frame is the same on every
// machine. The span loops are specialised per blend mode; a draw computes its
// clipped rectangle once and never allocates.
#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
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

#if defined(__SSE2__)
// Four pixels at a time in 16-bit lanes (two pixels per register, channels
// B, G, R, A). Every product and sum stays within 0..65025, so the lanes
// never overflow and Div255 is exact; the results equal the scalar loops.
namespace sse {

inline __m128i Div255(__m128i x) {
  __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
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
// (checked once at run time). Unpacking and packing work within 128-bit
// halves, and every operation is per pixel, so the pixel order comes out as
// it went in.
namespace avx2 {

#define WIVEL_AVX2 __attribute__((target("avx2")))

WIVEL_AVX2 inline __m256i Div255(__m256i x) {
  __m256i t = _mm256_add_epi16(x, _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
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

WIVEL_AVX2 inline __m256i BrightLanes(const BlendState& b) {
  short r = static_cast<short>(b.brightR), g = static_cast<short>(b.brightG),
        bl = static_cast<short>(b.brightB);
  return _mm256_set_epi16(0, r, g, bl, 0, r, g, bl, 0, r, g, bl, 0, r, g, bl);
}

// Processes count rounded down to a multiple of 8; returns how many.
template <int MODE, bool BRIGHT>
WIVEL_AVX2 int BlendSpanMode(uint32_t* dst, const uint32_t* src, int count, const BlendState& b) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i param = _mm256_set1_epi16(static_cast<short>(b.param));
  const __m256i rgbLanes = _mm256_set1_epi64x(0x0000FFFFFFFFFFFFll);
  const __m256i bright = BrightLanes(b);
  int n = count & ~7;
  for (int i = 0; i < n; i += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    __m256i sLo = _mm256_unpacklo_epi8(s, zero), sHi = _mm256_unpackhi_epi8(s, zero);
    __m256i aLo = Div255(
        _mm256_mullo_epi16(_mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sLo, 0xFF), 0xFF), param));
    __m256i aHi = Div255(
        _mm256_mullo_epi16(_mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sHi, 0xFF), 0xFF), param));
    if constexpr (BRIGHT) {
      sLo = Div255(_mm256_mullo_epi16(sLo, bright));
      sHi = Div255(_mm256_mullo_epi16(sHi, bright));
    } else {
      sLo = _mm256_and_si256(sLo, rgbLanes);
      sHi = _mm256_and_si256(sHi, rgbLanes);
    }
    __m256i out;
    if constexpr (MODE == DX_BLENDMODE_ADD || MODE == DX_BLENDMODE_SUB) {
      __m256i t =
          _mm256_packus_epi16(BlendLanes<MODE>(sLo, aLo, zero), BlendLanes<MODE>(sHi, aHi, zero));
      out = MODE == DX_BLENDMODE_ADD ? _mm256_adds_epu8(d, t) : _mm256_subs_epu8(d, t);
    } else {
      __m256i dLo = _mm256_unpacklo_epi8(d, zero), dHi = _mm256_unpackhi_epi8(d, zero);
      out = _mm256_packus_epi16(BlendLanes<MODE>(sLo, aLo, dLo), BlendLanes<MODE>(sHi, aHi, dHi));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), out);
  }
  return n;
}

template <bool BRIGHT>
WIVEL_AVX2 int BlendSpanNoBlend(uint32_t* dst, const uint32_t* src, int count, bool trans,
                                const BlendState& b) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i bright = BrightLanes(b);
  int n = count & ~7;
  for (int i = 0; i < n; i += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    __m256i keyed = _mm256_cmpeq_epi32(_mm256_and_si256(s, alphaMask), zero);
    __m256i out;
    if constexpr (BRIGHT) {
      __m256i lo = Div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), bright));
      __m256i hi = Div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), bright));
      out = _mm256_packus_epi16(lo, hi);
    } else {
      out = _mm256_andnot_si256(alphaMask, s);
    }
    if (trans) {
      __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
      out = _mm256_blendv_epi8(out, d, keyed);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), out);
  }
  return n;
}

#undef WIVEL_AVX2

const bool available = __builtin_cpu_supports("avx2");

}  // namespace avx2
#endif

template <bool BRIGHT>
void BlendSpanNoBlend(uint32_t* dst, const uint32_t* src, int count, bool trans,
                      const BlendState& b) {
  int i = 0;
#if defined(__x86_64__)
  if (avx2::available) i = avx2::BlendSpanNoBlend<BRIGHT>(dst, src, count, trans, b);
#endif
#if defined(__SSE2__)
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
#if defined(__x86_64__)
  if (avx2::available) i = avx2::BlendSpanMode<MODE, BRIGHT>(dst, src, count, b);
#endif
#if defined(__SSE2__)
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

template <bool BRIGHT>
void BlendSpanDispatch(uint32_t* dst, const uint32_t* src, int count, bool trans,
                       const BlendState& b) {
  switch (b.mode) {
    case DX_BLENDMODE_ALPHA:
      if (b.param == 255) {
        // rnd((s' * 255 + d * 0) / 255) = s': an opaque copy that skips A = 0.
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

// Floor and ceiling of a / b for b > 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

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
  // With P = 0 modes 1, 2, 3 and 11 leave every pixel as it is.
  if (b.mode != DX_BLENDMODE_NOBLEND && b.param == 0) return;
  if (b.brightFull) {
    BlendSpanDispatch<false>(dst, src, count, trans, b);
  } else {
    BlendSpanDispatch<true>(dst, src, count, trans, b);
  }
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

int ClearDrawScreen() {
  std::memset(backBuffer, 0, sizeof(backBuffer));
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
  if (x2 <= x1 || y2 <= y1) return 0;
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
  if (r <= 0) return 0;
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
