// The extra menu of the title: boss practice (the boss and its difficulty,
// then the member) and the medal viewer.
#pragma once

extern int extraCursor;            // 0 boss practice, 1 medal viewer
extern int bossDifficultyCursor;   // 0..3
// +4 every frame of the boss select; 0 whenever another boss is shown.
extern int bossPortraitTimer;
extern int viewerPage;             // 0..7, ten medals a page
// +4 every frame of the member select; 0 whenever the cursor moves.
extern int memberPanelTimer;
// 1 when the member under the cursor shows its second name.
extern int memberNameAlternate;

constexpr int PRACTICE_ROOM_COUNT = 25;
constexpr float PRACTICE_ENTRY_X = 736.0f;

// The room a boss is practised in and where the players arrive in it.
struct PracticeRoom {
  int boss;
  int stage;
  float entryY;
  int variant;   // bossVariantFlag for the room's kind-213 boss; -1: left as it is
};
extern const PracticeRoom practiceRooms[PRACTICE_ROOM_COUNT];

// The practice room of a boss id; null for an id that has none.
const PracticeRoom* FindPracticeRoom(int boss);
// What the member select's decide does: the run state of a practice of the
// boss under the boss-select cursor, at the chosen difficulty, with
// activeMembers[0] alone in the party; appFlow FLOW_PLAY.
void StartBossPractice();
