// The boxes of the contact pass, as the world's HitBox: the player's contact
// box (items, enemies, defeated bodies), its touch box (bullets and stage
// objects) and a box about a centre. The strict overlap test is the world's
// HitBoxesOverlap; the melee's test, which lets edges meet, is here.
#pragma once

#include "world/object_header.h"
#include "world/player_record.h"

// The probe edges around (x, y); crouching uses the lower pair.
inline HitBox ContactBoxOf(const PlayerRecord& player) {
  const ObjectHeader& h = player.header;
  HitBox box;
  box.left = h.x + h.probeLeft;
  box.right = h.x + h.probeRight;
  box.top = h.y + (h.probeAlt == 1 ? h.probeTopAlt : h.probeTop);
  box.bottom = h.y + (h.probeAlt == 1 ? h.probeBottomAlt : h.probeBottom);
  return box;
}

// The contact box pulled in: 4 at each side, 8 at the top (1 while
// crouching) and 8 at the bottom.
inline HitBox TouchBoxOf(const PlayerRecord& player) {
  const ObjectHeader& h = player.header;
  HitBox box;
  box.left = h.x + h.probeLeft + 4.0f;
  box.right = h.x + h.probeRight - 4.0f;
  if (h.probeAlt == 1) {
    box.top = h.y + h.probeTopAlt + 1.0f;
    box.bottom = h.y + h.probeBottomAlt - 8.0f;
  } else {
    box.top = h.y + h.probeTop + 8.0f;
    box.bottom = h.y + h.probeBottom - 8.0f;
  }
  return box;
}

// x +- halfW by y +- halfH.
inline HitBox BoxAbout(float x, float y, float halfW, float halfH) {
  return HitBox{x - halfW, y - halfH, x + halfW, y + halfH};
}

// Overlap with equality allowed: the melee's test.
inline bool TouchesOrMeets(const HitBox& a, const HitBox& b) {
  return a.right >= b.left && a.left <= b.right && a.bottom >= b.top && a.top <= b.bottom;
}
