// The boxes of the contact pass: the player's contact box (items, enemies,
// defeated bodies), its touch box (bullets and stage objects), an object's
// box about its centre, and the two overlap tests.
#pragma once

#include "world/object_header.h"
#include "world/player_record.h"

// The world's box as edges (`HitBox`, with `HitBoxOf` for an object's box
// about its centre).
using ContactBox = HitBox;

// The probe edges around (x, y); crouching uses the lower pair.
inline ContactBox ContactBoxOf(const PlayerRecord& player) {
  const ObjectHeader& h = player.header;
  ContactBox box;
  box.left = h.x + h.probeLeft;
  box.right = h.x + h.probeRight;
  box.top = h.y + (h.probeAlt == 1 ? h.probeTopAlt : h.probeTop);
  box.bottom = h.y + (h.probeAlt == 1 ? h.probeBottomAlt : h.probeBottom);
  return box;
}

// The contact box pulled in: 4 at each side, 8 at the top (1 while
// crouching) and 8 at the bottom.
inline ContactBox TouchBoxOf(const PlayerRecord& player) {
  const ObjectHeader& h = player.header;
  ContactBox box;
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
inline ContactBox BoxAbout(float x, float y, float halfW, float halfH) {
  return ContactBox{x - halfW, y - halfH, x + halfW, y + halfH};
}

// Strict overlap: each left below the other's right, each top above the
// other's bottom.
inline bool Touches(const ContactBox& a, const ContactBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Overlap with equality allowed: the melee's test.
inline bool TouchesOrMeets(const ContactBox& a, const ContactBox& b) {
  return a.right >= b.left && a.left <= b.right && a.bottom >= b.top && a.top <= b.bottom;
}
