#include "world/room_map.h"

#include <initializer_list>

#include "platform/kit.h"
#include "platform/picture_buffers.h"
#include "save/run_state.h"
#include "world/float_to_int.h"
#include "world/music.h"
#include "world/resources.h"
#include "world/room.h"
#include "world/stage_files.h"

MapGrid stageMap;

namespace {

// The buffers the room's pictures are loaded into (-1 until start-up reserved
// them): a room change then takes no memory, and a picture whose file holds
// the same bytes as the previous room's is not decoded again.
int nearBackgroundBuffer = -1;
int farBackgroundBuffer = -1;
int blockMapBuffer = -1;

bool IsHalfLevel(int v) { return v == 127 || v == 128; }

void CopyColumn(MapGrid& grid, int from, int to) {
  if (from < 0 || from >= MAP_COLUMNS || to < 0 || to >= MAP_COLUMNS) return;
  for (int row = 0; row < MAP_ROWS; ++row) grid[row][to] = grid[row][from];
}

void OpenLeftEdgeOf(MapGrid& grid, float minX) {
  const int c = TruncToInt(minX) / MAP_CELL_SIZE;
  CopyColumn(grid, c, c - 1);
}

void OpenRightEdgeOf(MapGrid& grid, float maxX) {
  const int c = TruncToInt(maxX) / MAP_CELL_SIZE;
  CopyColumn(grid, c + 19, c + 20);
}

bool IsNamedStage(int stage) { return stage >= 0 && stage < STAGE_FILE_COUNT; }

// The block map's picture loaded into the buffer kept for it (-1: none).
int LoadBlockMapPicture(int stage) {
  return IsNamedStage(stage) ? platform::LoadSoftImageToBuffer(stageBlockMapFiles[stage], blockMapBuffer) : -1;
}

// A failed read keeps the previous colour, so a picture narrower or lower
// than the grid repeats its last pixel; a missing picture gives empty cells.
void DecodeBlockMap(int picture, MapGrid& grid) {
  int r = 0, g = 0, b = 0;
  for (int row = 0; row < MAP_ROWS; ++row) {
    for (int column = 0; column < MAP_COLUMNS; ++column) {
      int pr = 0, pg = 0, pb = 0, pa = 0;
      if (picture != -1 && GetPixelSoftImage(picture, column, row, &pr, &pg, &pb, &pa) == 0) {
        r = pr;
        g = pg;
        b = pb;
      }
      grid[row][column] = static_cast<uint8_t>(MapCellOfColour(r, g, b));
    }
  }
  if (picture != -1) DeleteSoftImage(picture);
}

}  // namespace

int MapCellOfColour(int r, int g, int b) {
  if (r == 255 && g == 255 && b == 255) return MAP_CELL_SOLID;
  if (r == 0 && g == 255 && b == 0) return MAP_CELL_ONE_WAY;
  if (IsHalfLevel(r) && g == 0 && b == 0) return MAP_CELL_MUD;
  if (r == 0 && g == 0 && IsHalfLevel(b)) return MAP_CELL_SLICK;
  if (r == 255 && g == 0 && b == 0) return MAP_CELL_ENTRY_UP_A;
  if (r == 0 && g == 0 && b == 255) return MAP_CELL_ENTRY_UP_B;
  if (r == 255 && g == 0 && b == 255) return MAP_CELL_ENTRY_DOWN_A;
  if (r == 0 && g == 255 && b == 255) return MAP_CELL_ENTRY_DOWN_B;
  if (r == 0 && IsHalfLevel(g) && b == 0) return MAP_CELL_DEADLY;
  if (r == 200 && g == 0 && b == 0) return MAP_CELL_SOLID_NO_RESPAWN;
  return MAP_CELL_EMPTY;
}

bool IsSolidCell(int cell) {
  return cell == MAP_CELL_SOLID || cell == MAP_CELL_MUD || cell == MAP_CELL_SLICK ||
         cell == MAP_CELL_DEADLY || cell == MAP_CELL_SOLID_NO_RESPAWN;
}

void OpenLeftEdge() { OpenLeftEdgeOf(stageMap, cameraMinX); }

void OpenRightEdge() { OpenRightEdgeOf(stageMap, cameraMaxX); }

void OpenGridEdges(MapGrid& grid, float minX, float maxX, int left, int right, uint8_t boss) {
  if (boss != 0) return;
  if (left != 0) OpenLeftEdgeOf(grid, minX);
  if (right != 0) OpenRightEdgeOf(grid, maxX);
}

bool ReadStageBlockMap(int stage, MapGrid& grid) {
  const int picture = LoadBlockMapPicture(stage);
  DecodeBlockMap(picture, grid);
  return picture != -1;
}

void ReserveRoomPictures() {
  for (int* buffer : {&nearBackgroundBuffer, &farBackgroundBuffer, &blockMapBuffer})
    if (*buffer == -1) *buffer = platform::ReservePictureBuffer();
}

void LoadStageMap() {
  DeleteGraph(nearBackground, 0);
  DeleteGraph(farBackground, 0);
  // Only stages of the file-name tables have files; any other loads nothing.
  const bool named = IsNamedStage(currentStage);
  nearBackground = named ? platform::LoadGraphToBuffer(stageNearBackFiles[currentStage], nearBackgroundBuffer) : -1;
  farBackground = named ? platform::LoadGraphToBuffer(stageFarBackFiles[currentStage], farBackgroundBuffer) : -1;
  farBackgroundLoaded = farBackground != -1 ? 1 : 0;
  SelectStageBgm();

  const int picture = LoadBlockMapPicture(currentStage);
  if (named) {
    // Named on stderr by start-up's report, as every file the game cannot read.
    if (nearBackground == -1) TellResourceFailure(stageNearBackFiles[currentStage], RESOURCE_PICTURE);
    if (farBackground == -1) TellResourceFailure(stageFarBackFiles[currentStage], RESOURCE_PICTURE);
    if (picture == -1) TellResourceFailure(stageBlockMapFiles[currentStage], RESOURCE_PICTURE);
  }
  DecodeBlockMap(picture, stageMap);
  OpenGridEdges(stageMap, cameraMinX, cameraMaxX, exitLeft, exitRight, bossRoom);
}
