// Pictures and soft images: the image records, the handle tables, the
// picture buffers and the picture draws.
//
// A picture is a view {image, x0, y0, w, h}; the cells of one sheet share
// their image, which goes when the last view of it goes. Image pixels live in
// large chunks outside the heap (memory.h), or in a picture buffer reserved
// once. Handles are (type tag << 28) | (generation << 16) | index: positive,
// never 0, and never handed out twice in a run (a slot whose generation would
// wrap is retired). Loading takes memory from the chunks; drawing, and loading
// into a picture buffer, allocate nothing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/bmp.h"
#include "platform/internal.h"
#include "platform/kit.h"
#include "platform/memory.h"
#include "platform/picture_buffers.h"
#include "platform/render.h"

namespace platform {
namespace {

constexpr int PICTURE_SLOTS = 32768;
constexpr int SOFT_IMAGE_SLOTS = 1024;
constexpr int IMAGE_SLOTS = PICTURE_SLOTS + SOFT_IMAGE_SLOTS;
constexpr int PICTURE_BUFFER_SLOTS = 8;
constexpr int TAG_PICTURE = 1;
constexpr int TAG_SOFT_IMAGE = 2;
constexpr int GENERATION_LIMIT = 0x1000;  // 12 bits
// A buffer keeps a copy of the file it was decoded from, to know the file
// again; files larger than this are decoded every time.
constexpr size_t BUFFER_SOURCE_LIMIT = static_cast<size_t>(MAX_PICTURE_PIXELS) * 4 + 65536;

// Versions of picture pixels: every image gets a new one when it is made and
// whenever its pixels change, so a kept rotated draw of older pixels is never
// taken for the new ones.
uint64_t lastPixelVersion = 0;

struct PictureBuffer;

// All zero when free, so that the table starts out in zero-filled memory.
struct Image {
  uint32_t* pixels = nullptr;  // 0xAARRGGBB, row after row
  int width = 0;
  int height = 0;
  int views = 0;                    // pictures and soft images that show it; 0: the record is free
  bool chunked = false;             // the pixels were taken with TakePixels (memory.h)...
  int chunk = 0;                    // ...this one
  PictureBuffer* buffer = nullptr;  // or the picture buffer holding them
  uint64_t version = 0;             // set when the record is taken (NewImage)
};

struct PictureSlot {
  Image* image = nullptr;
  int x0 = 0, y0 = 0, w = 0, h = 0;
};

struct SoftImageSlot {
  Image* image = nullptr;  // raw RGB, A = 255
};

// Pixels reserved once for the largest picture, taken by one image at a time.
// What it decoded last stays with it: loading the same bytes again (with the
// same key) keeps the pixels instead of decoding them again.
struct PictureBuffer {
  uint32_t* pixels = nullptr;    // MAX_PICTURE_PIXELS
  uint8_t* source = nullptr;     // BUFFER_SOURCE_LIMIT bytes
  size_t sourceSize = 0;         // bytes of the file the pixels show; 0: none
  int width = 0, height = 0;
  bool keyed = false;
  uint32_t key = 0;
  Image* image = nullptr;        // the image using the buffer, if any
  size_t guardAt = MAX_PICTURE_PIXELS;   // where the sanitizer's guard lies
};

// Hands out slot indices and generations for one table.
template <int N>
struct SlotTable {
  uint16_t generation[N] = {};
  bool used[N] = {};
  int freeList[N];
  int freeCount = 0;
  int neverUsed = 0;  // slots from here on have never been handed out

  int Available() const { return freeCount + (N - neverUsed); }
  int Take() {
    int index;
    if (freeCount > 0) {
      index = freeList[--freeCount];
    } else if (neverUsed < N) {
      index = neverUsed++;
    } else {
      return -1;
    }
    used[index] = true;
    return index;
  }
  void Give(int index) {
    used[index] = false;
    if (++generation[index] < GENERATION_LIMIT) freeList[freeCount++] = index;  // else retired
  }
  int HandleOf(int tag, int index) const { return (tag << 28) | (generation[index] << 16) | index; }
  // The slot a live handle names, or -1.
  int IndexOf(int tag, int handle) const {
    if (handle <= 0 || (handle >> 28) != tag) return -1;
    int index = handle & 0xFFFF;
    int gen = (handle >> 16) & 0xFFF;
    if (index >= N || !used[index] || generation[index] != gen) return -1;
    return index;
  }
};

SlotTable<PICTURE_SLOTS> pictureTable;
PictureSlot pictures[PICTURE_SLOTS];
SlotTable<SOFT_IMAGE_SLOTS> softImageTable;
SoftImageSlot softImages[SOFT_IMAGE_SLOTS];

Image images[IMAGE_SLOTS];
int freeImages[IMAGE_SLOTS];
int freeImageCount = 0;
int imagesNeverUsed = 0;

PictureBuffer pictureBuffers[PICTURE_BUFFER_SLOTS];
int pictureBufferCount = 0;

Image* NewImage() {
  int index;
  if (freeImageCount > 0) {
    index = freeImages[--freeImageCount];
  } else if (imagesNeverUsed < IMAGE_SLOTS) {
    index = imagesNeverUsed++;
  } else {
    return nullptr;
  }
  images[index] = Image{};
  images[index].version = ++lastPixelVersion;
  return &images[index];
}

// Ends one view of an image; the last one gives its pixels back.
void DropView(Image* image) {
  if (!image || --image->views > 0) return;
  if (image->chunked) GiveMemory(image->chunk);
  if (image->buffer) image->buffer->image = nullptr;
  *image = Image{};
  freeImages[freeImageCount++] = static_cast<int>(image - images);
}

// Gives back an image that no view took.
void DiscardImage(Image* image) {
  image->views = 1;
  DropView(image);
}

PictureBuffer* FreeBuffer(int buffer) {
  if (buffer < 0 || buffer >= pictureBufferCount) return nullptr;
  PictureBuffer& b = pictureBuffers[buffer];
  return b.image ? nullptr : &b;
}

// Under the sanitizer, the line after the picture in a buffer is poisoned, so
// that a read past the picture's pixels is caught.
void GuardBuffer(PictureBuffer& b, size_t pixels) {
  constexpr size_t GUARD = 64;
  const size_t capacity = static_cast<size_t>(MAX_PICTURE_PIXELS);
  if (b.guardAt < capacity) WIVEL_UNPOISON(b.pixels + b.guardAt, std::min(GUARD, capacity - b.guardAt) * 4);
  b.guardAt = pixels;
  if (pixels < capacity) WIVEL_POISON(b.pixels + pixels, std::min(GUARD, capacity - pixels) * 4);
}

bool SameSource(const PictureBuffer& b, const uint8_t* bytes, size_t size, const BmpInfo& info, bool keyed,
                uint32_t key) {
  return b.sourceSize == size && b.width == info.width && b.height == info.height && b.keyed == keyed &&
         (!keyed || b.key == key) && std::memcmp(b.source, bytes, size) == 0;
}

// Decodes a BMP file read whole into a new image without views: into the
// picture buffer when one is given and free, else into fresh pixel memory.
// Keyed images get A = 0 where the transparent colour in force is.
Image* DecodeImage(const WholeFile& file, const BmpInfo& info, bool keyed, int buffer) {
  keyed = keyed && TransColorSet();
  const uint32_t key = keyed ? (TransColor() & 0x00FFFFFFu) : 0;
  Image* image = NewImage();
  if (!image) return nullptr;
  image->width = info.width;
  image->height = info.height;

  if (PictureBuffer* b = FreeBuffer(buffer)) {
    GuardBuffer(*b, static_cast<size_t>(info.width) * static_cast<size_t>(info.height));
    if (!SameSource(*b, file.bytes, file.size, info, keyed, key)) {
      b->sourceSize = 0;  // the pixels stop matching any file from here
      if (!DecodeBmp(file.bytes, file.size, info, b->pixels, keyed, key)) {
        DiscardImage(image);
        return nullptr;
      }
      b->width = info.width;
      b->height = info.height;
      b->keyed = keyed;
      b->key = key;
      if (file.size <= BUFFER_SOURCE_LIMIT) {
        std::memcpy(b->source, file.bytes, file.size);
        b->sourceSize = file.size;
      }
    }
    b->image = image;
    image->pixels = b->pixels;
    image->buffer = b;
    return image;
  }

  image->pixels = TakePixels(static_cast<size_t>(info.width) * static_cast<size_t>(info.height), &image->chunk);
  image->chunked = image->pixels != nullptr;
  if (!image->pixels || !DecodeBmp(file.bytes, file.size, info, image->pixels, keyed, key)) {
    DiscardImage(image);
    return nullptr;
  }
  return image;
}

Image* LoadImage(const char* fileName, bool keyed, int buffer) {
  if (!fileName) return nullptr;
  WholeFile file(fileName);
  BmpInfo info;
  if (!file.bytes || !InspectBmp(file.bytes, file.size, info)) return nullptr;
  return DecodeImage(file, info, keyed, buffer);
}

int AddPicture(Image* image, int x0, int y0, int w, int h) {
  int index = pictureTable.Take();
  if (index < 0) return -1;
  ++image->views;
  pictures[index] = PictureSlot{image, x0, y0, w, h};
  return pictureTable.HandleOf(TAG_PICTURE, index);
}

void RemovePicture(int index) {
  DropView(pictures[index].image);
  pictures[index] = PictureSlot{};
  pictureTable.Give(index);
}

void RemoveSoftImage(int index) {
  DropView(softImages[index].image);
  softImages[index] = SoftImageSlot{};
  softImageTable.Give(index);
}

const PictureSlot* FindPicture(int handle) {
  int index = pictureTable.IndexOf(TAG_PICTURE, handle);
  return index < 0 ? nullptr : &pictures[index];
}

uint32_t* PictureRow(const PictureSlot& p, int row) {
  return p.image->pixels + static_cast<size_t>(p.y0 + row) * p.image->width + p.x0;
}

int LoadPicture(const char* fileName, int buffer) {
  if (LoadStandIn standIn = CurrentLoadStandIn()) return standIn({LoadKind::PICTURE, fileName});
  Image* image = LoadImage(fileName, true, buffer);
  if (!image) return -1;
  const int handle = AddPicture(image, 0, 0, image->width, image->height);
  if (handle == -1) DiscardImage(image);
  return handle;
}

int LoadSoftPicture(const char* fileName, int buffer) {
  if (LoadStandIn standIn = CurrentLoadStandIn()) return standIn({LoadKind::SOFT_IMAGE, fileName});
  Image* image = LoadImage(fileName, false, buffer);
  if (!image) return -1;
  const int index = softImageTable.Take();
  if (index < 0) {
    DiscardImage(image);
    return -1;
  }
  image->views = 1;
  softImages[index].image = image;
  return softImageTable.HandleOf(TAG_SOFT_IMAGE, index);
}

// Draws columns [sx0, sx0 + w) and rows [sy0, sy0 + h) of a picture with its
// top-left at (x, y), mirrored left-right within that rectangle when turn is
// set. The rectangle must lie inside the picture.
void BlitRect(const PictureSlot& p, int64_t x, int64_t y, int sx0, int sy0, int w, int h,
              bool trans, bool turn, const BlendState& b) {
  int64_t left = std::max<int64_t>(x, 0), right = std::min<int64_t>(x + w, SCREEN_WIDTH);
  int64_t top = std::max<int64_t>(y, 0), bottom = std::min<int64_t>(y + h, SCREEN_HEIGHT);
  if (left >= right || top >= bottom) return;
  const int count = static_cast<int>(right - left);
  const SpanRowsFn blend = ChooseSpanRows(b, trans);
  uint32_t* back = MutableBackBuffer();
  SpanRow rows[SCREEN_HEIGHT];
  uint32_t rowBuffer[SCREEN_WIDTH];
  int n = 0;
  for (int64_t dy = top; dy < bottom; ++dy) {
    const uint32_t* src = PictureRow(p, sy0 + static_cast<int>(dy - y)) + sx0;
    uint32_t* dst = back + dy * SCREEN_WIDTH + left;
    if (!turn) {
      rows[n++] = SpanRow{dst, src + (left - x), count};
    } else {
      // Destination column dx shows source column w - 1 - (dx - x).
      const uint32_t* from = src + (w - 1 - (left - x));
      for (int i = 0; i < count; ++i) rowBuffer[i] = from[-i];
      const SpanRow row{dst, rowBuffer, count};
      blend(&row, 1, b);
    }
  }
  blend(rows, n, b);
}

// The box of a rotated draw at (x, y) whose extents from there are given:
// unclipped (every pixel the draw lights lies inside) and clipped to the
// screen.
struct RotatedBox {
  double left, top, right, bottom;  // right and bottom exclusive
  PixelBox screen;
};

RotatedBox BoxAround(int x, int y, double extentX, double extentY) {
  RotatedBox box;
  box.left = std::floor(x - extentX) - 1;
  box.right = std::ceil(x + extentX) + 1;
  box.top = std::floor(y - extentY) - 1;
  box.bottom = std::ceil(y + extentY) + 1;
  auto clampTo = [](double v, int limit) {
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(limit)));
  };
  box.screen = PixelBox{clampTo(box.left, SCREEN_WIDTH), clampTo(box.top, SCREEN_HEIGHT),
                        clampTo(box.right, SCREEN_WIDTH), clampTo(box.bottom, SCREEN_HEIGHT)};
  return box;
}

}  // namespace

void ReleaseAllPictures() {
  for (int i = 0; i < PICTURE_SLOTS; ++i) {
    if (pictureTable.used[i]) RemovePicture(i);
  }
  for (int i = 0; i < SOFT_IMAGE_SLOTS; ++i) {
    if (softImageTable.used[i]) RemoveSoftImage(i);
  }
  ForgetKeptRotations();
}

int ReservePictureBuffer() {
  if (pictureBufferCount >= PICTURE_BUFFER_SLOTS) return -1;
  PictureBuffer& b = pictureBuffers[pictureBufferCount];
  b.pixels = static_cast<uint32_t*>(ReserveMemory(static_cast<size_t>(MAX_PICTURE_PIXELS) * sizeof(uint32_t)));
  b.source = static_cast<uint8_t*>(ReserveMemory(BUFFER_SOURCE_LIMIT));
  if (!b.pixels || !b.source) return -1;   // what was reserved stays for a later try
  return pictureBufferCount++;
}

int LoadGraphToBuffer(const char* fileName, int buffer) { return LoadPicture(fileName, buffer); }

int LoadSoftImageToBuffer(const char* fileName, int buffer) { return LoadSoftPicture(fileName, buffer); }

}  // namespace platform

using namespace platform;

int LoadGraph(const char* fileName, int) { return LoadPicture(fileName, -1); }

int LoadDivGraph(const char* fileName, int allNum, int xNum, int yNum, int xSize, int ySize,
                 int* handleBuf, int) {
  if (LoadStandIn standIn = CurrentLoadStandIn())
    return standIn({LoadKind::SHEET, fileName, allNum, xNum, yNum, xSize, ySize, handleBuf});
  if (!handleBuf || allNum < 1 || xNum < 1 || yNum < 1 || xSize < 1 || ySize < 1) return -1;
  if (int64_t{allNum} > int64_t{xNum} * yNum) return -1;
  // The file is decoded once the cells are known to fit: every cell handed
  // out must lie inside the picture, and the table must have room for all.
  if (!fileName) return -1;
  WholeFile file(fileName);
  BmpInfo info;
  if (!file.bytes || !InspectBmp(file.bytes, file.size, info)) return -1;
  for (int i = 0; i < allNum; ++i) {
    int64_t cx = int64_t{i % xNum} * xSize, cy = int64_t{i / xNum} * ySize;
    if (cx + xSize > info.width || cy + ySize > info.height) return -1;
  }
  if (pictureTable.Available() < allNum) return -1;
  Image* image = DecodeImage(file, info, true, -1);
  if (!image) return -1;
  for (int i = 0; i < allNum; ++i) {
    handleBuf[i] = AddPicture(image, (i % xNum) * xSize, (i / xNum) * ySize, xSize, ySize);
  }
  return 0;
}

int DeleteGraph(int handle, int) {
  int index = pictureTable.IndexOf(TAG_PICTURE, handle);
  if (index < 0) return -1;
  RemovePicture(index);
  return 0;
}

int MakeGraph(int width, int height, int) {
  if (width < 1 || height < 1 || width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE ||
      int64_t{width} * height > MAX_PICTURE_PIXELS) {
    return -1;
  }
  Image* image = NewImage();
  if (!image) return -1;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  image->width = width;
  image->height = height;
  image->pixels = TakePixels(count, &image->chunk);
  image->chunked = image->pixels != nullptr;
  if (!image->pixels) {
    DiscardImage(image);
    return -1;
  }
  std::fill_n(image->pixels, count, 0xFF000000u);
  const int handle = AddPicture(image, 0, 0, width, height);
  if (handle == -1) DiscardImage(image);
  return handle;
}

int GetGraphSize(int handle, int* width, int* height) {
  const PictureSlot* p = FindPicture(handle);
  if (!p) return -1;
  if (width) *width = p->w;
  if (height) *height = p->h;
  return 0;
}

// Copies the back buffer's rectangle [x1, x2) x [y1, y2), as drawn so far this
// frame, into the picture's top-left corner: opaque, no key. What lies outside
// the screen or the picture is left out.
int GetDrawScreenGraph(int x1, int y1, int x2, int y2, int handle, int) {
  const PictureSlot* p = FindPicture(handle);
  if (!p) return -1;
  if (PixelsOff()) return 0;   // nothing drawn to take, and nothing drawn with it
  int64_t left = std::max<int64_t>(x1, 0);
  int64_t top = std::max<int64_t>(y1, 0);
  int64_t right = std::min<int64_t>({int64_t{x2}, SCREEN_WIDTH, int64_t{x1} + p->w});
  int64_t bottom = std::min<int64_t>({int64_t{y2}, SCREEN_HEIGHT, int64_t{y1} + p->h});
  const uint32_t* back = BackBuffer();
  if (left < right && top < bottom) p->image->version = ++lastPixelVersion;
  for (int64_t y = top; y < bottom; ++y) {
    uint32_t* dst = PictureRow(*p, static_cast<int>(y - y1)) + (left - x1);
    const uint32_t* src = back + y * SCREEN_WIDTH;
    for (int64_t x = left; x < right; ++x) *dst++ = src[x] | 0xFF000000u;
  }
  return 0;
}

int DrawGraph(int x, int y, int handle, int transFlag) {
  const PictureSlot* p = FindPicture(handle);
  if (!p) return -1;
  if (PixelsOff()) return 0;
  BlitRect(*p, x, y, 0, 0, p->w, p->h, transFlag != 0, false, CurrentBlend());
  return 0;
}

int DrawTurnGraph(int x, int y, int handle, int transFlag) {
  const PictureSlot* p = FindPicture(handle);
  if (!p) return -1;
  if (PixelsOff()) return 0;
  BlitRect(*p, x, y, 0, 0, p->w, p->h, transFlag != 0, true, CurrentBlend());
  return 0;
}

// The source rectangle is clipped to the picture and the destination moves
// with it: source column sx lands at destX + (sx - srcX), or mirrored within
// the rectangle when turned.
int DrawRectGraph(int destX, int destY, int srcX, int srcY, int width, int height, int handle,
                  int transFlag, int turnFlag) {
  const PictureSlot* p = FindPicture(handle);
  if (!p) return -1;
  if (PixelsOff()) return 0;
  if (width <= 0 || height <= 0) return 0;
  int64_t sx0 = std::max<int64_t>(srcX, 0), sx1 = std::min<int64_t>(int64_t{srcX} + width, p->w);
  int64_t sy0 = std::max<int64_t>(srcY, 0), sy1 = std::min<int64_t>(int64_t{srcY} + height, p->h);
  if (sx0 >= sx1 || sy0 >= sy1) return 0;
  int64_t dx =
      turnFlag ? int64_t{destX} + (int64_t{srcX} + width - sx1) : int64_t{destX} + (sx0 - srcX);
  int64_t dy = int64_t{destY} + (sy0 - srcY);
  BlitRect(*p, dx, dy, static_cast<int>(sx0), static_cast<int>(sy0), static_cast<int>(sx1 - sx0),
           static_cast<int>(sy1 - sy0), transFlag != 0, turnFlag != 0, CurrentBlend());
  return 0;
}

// The picture's centre (w/2, h/2) maps to the pixel corner (x, y); each
// destination pixel centre is mapped back into the picture and takes the
// nearest source pixel. The mapping is fixed point 32.32, set up once per draw,
// so a pixel's colour does not depend on how the draw is clipped, nor on
// (x, y) but through its offset from there.
int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int transFlag,
                  int turnFlag) {
  const PictureSlot* p = FindPicture(handle);
  if (!p) return -1;
  if (PixelsOff()) return 0;
  // Below 1/65536 even the largest picture covers less than a pixel; the
  // bound also keeps the fixed-point sums inside 64 bits.
  if (!std::isfinite(scale) || !std::isfinite(angle) || !(scale >= 1.0 / 65536)) return 0;
  const BlendState blend = CurrentBlend();
  // With P = 0 modes 1, 2, 3 and 11 leave every pixel as it is.
  if (blend.mode != DX_BLENDMODE_NOBLEND && blend.param == 0) return 0;
  const bool trans = transFlag != 0, turn = turnFlag != 0;

  // A draw kept from before needs its box only.
  const RotationKey key{handle, p->image->version, angle, scale, turn};
  if (const KeptRotation* kept = FindKeptRotation(key)) {
    const RotatedBox box = BoxAround(x, y, kept->extentX, kept->extentY);
    const PixelBox& screen = box.screen;
    if (screen.left >= screen.right || screen.top >= screen.bottom) return 0;
    if (DrawKeptRotation(*kept, screen, x, y, trans, blend)) return 0;
  }

  const double c = std::cos(angle), s = std::sin(angle);
  const double halfW = p->w / 2.0, halfH = p->h / 2.0;
  const double extentX = (std::fabs(c) * halfW + std::fabs(s) * halfH) * scale;
  const double extentY = (std::fabs(s) * halfW + std::fabs(c) * halfH) * scale;
  const RotatedBox box = BoxAround(x, y, extentX, extentY);
  const PixelBox& screen = box.screen;
  if (screen.left >= screen.right || screen.top >= screen.bottom) return 0;

  // Source position of the destination pixel centre (x + i + 0.5, y + j + 0.5):
  //   u = halfW + (c * (i + 0.5) + s * (j + 0.5)) / scale
  //   v = halfH + (-s * (i + 0.5) + c * (j + 0.5)) / scale
  // kept as U = u0 + i * dux + j * duy in units of 2^-32.
  constexpr int64_t ONE = int64_t{1} << 32;
  auto fixed = [](double v) { return static_cast<int64_t>(std::llround(v * ONE)); };
  const int64_t dux = fixed(c / scale), duy = fixed(s / scale);
  const int64_t dvx = fixed(-s / scale), dvy = fixed(c / scale);
  const int64_t u0 = fixed(halfW + (0.5 * c + 0.5 * s) / scale);
  const int64_t v0 = fixed(halfH + (-0.5 * s + 0.5 * c) / scale);

  // Upright at scale 1, as most draws are: offset (i, j) takes picture pixel
  // (i + floor(u0), j + floor(v0)), a plain blit with the picture's corner at
  // (x - floor(u0), y - floor(v0)), which lies inside the box.
  if (dux == ONE && dvy == ONE && duy == 0 && dvx == 0) {
    const int64_t cornerX = x - (u0 >> 32), cornerY = y - (v0 >> 32);
    if (cornerX >= box.left && cornerX + p->w <= box.right && cornerY >= box.top &&
        cornerY + p->h <= box.bottom) {
      BlitRect(*p, cornerX, cornerY, 0, 0, p->w, p->h, trans, turn, blend);
      return 0;
    }
  }

  const int64_t stride = p->image->width;
  SampledDraw draw;
  draw.origin = p->image->pixels + p->y0 * stride + p->x0;
  draw.stride = stride;
  draw.width = p->w;
  draw.height = p->h;
  draw.dux = dux;
  draw.dvx = dvx;
  draw.duy = duy;
  draw.dvy = dvy;

  // The same draw with its box in offsets from (x, y), to keep when it comes
  // again and again.
  constexpr double MAX_KEPT_EXTENT = 1000;
  if (extentX <= MAX_KEPT_EXTENT && extentY <= MAX_KEPT_EXTENT) {
    SampledDraw offsets = draw;
    offsets.right = static_cast<int>(std::ceil(extentX)) + 2;
    offsets.bottom = static_cast<int>(std::ceil(extentY)) + 2;
    offsets.left = -offsets.right;
    offsets.top = -offsets.bottom;
    offsets.u = u0 + offsets.left * dux + offsets.top * duy;
    offsets.v = v0 + offsets.left * dvx + offsets.top * dvy;
    if (KeepRotation(key, extentX, extentY, offsets, screen, x, y, trans, blend)) return 0;
  }

  const int64_t i0 = int64_t{screen.left} - x, j0 = int64_t{screen.top} - y;
  draw.left = screen.left;
  draw.top = screen.top;
  draw.right = screen.right;
  draw.bottom = screen.bottom;
  draw.u = u0 + i0 * dux + j0 * duy;
  draw.v = v0 + i0 * dvx + j0 * dvy;
  DrawSampled(draw, trans, turn, blend);
  return 0;
}

// ---- soft images ---------------------------------------------------------------

int LoadSoftImage(const char* fileName) { return LoadSoftPicture(fileName, -1); }

int GetPixelSoftImage(int handle, int x, int y, int* r, int* g, int* b, int* a) {
  int index = softImageTable.IndexOf(TAG_SOFT_IMAGE, handle);
  if (index < 0) return -1;
  const Image& image = *softImages[index].image;
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return -1;
  uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
  if (r) *r = static_cast<int>((p >> 16) & 0xFF);
  if (g) *g = static_cast<int>((p >> 8) & 0xFF);
  if (b) *b = static_cast<int>(p & 0xFF);
  if (a) *a = 255;
  return 0;
}

int GetSoftImageSize(int handle, int* width, int* height) {
  int index = softImageTable.IndexOf(TAG_SOFT_IMAGE, handle);
  if (index < 0) return -1;
  if (width) *width = softImages[index].image->width;
  if (height) *height = softImages[index].image->height;
  return 0;
}

int DeleteSoftImage(int handle) {
  int index = softImageTable.IndexOf(TAG_SOFT_IMAGE, handle);
  if (index < 0) return -1;
  RemoveSoftImage(index);
  return 0;
}
