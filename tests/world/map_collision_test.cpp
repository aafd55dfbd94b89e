/*
 * Drives CollideBodyWithMap, mostly through worldtest::Body, over cells painted with SetCells, and
 * checks the position, fall speed, airborne flag and side effects each kind of cell leaves. A cell
 * is 32 pixels a side (row 10 spans y 320 to 351), and these bodies reach 20 pixels above and
 * below y and 10 either side of x, so one resting on row 10 has y 299. Player kills and mud go
 * through currentPlayerIndex and activeMembers, which SetUp fixes, and enemy turns go through
 * enemies[5].
 */
#include <gtest/gtest.h>

#include "enemy/enemies.h"
#include "save/run_state.h"
#include "world/map_collision.h"
#include "world_fixture.h"

namespace {

using worldtest::Body;
// An enemy's body passes its slot minus 1000 as its id, as 5 - 1000 does for enemies[5] below.
constexpr int ITEM = BODY_ID_ITEM;
constexpr int PLAYER = BODY_ID_PLAYER;

class MapCollisionTest : public worldtest::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // Player 0 fields member 3 and player 1 fields member 4, both at hp 50 and gauge 10, so a kill
    // shows as hp and gauge 0 on one member only.
    currentPlayerIndex = 0;
    activeMembers[0] = 3;
    activeMembers[1] = 4;
    for (int m : {3, 4}) {
      roster[m].hp = 50;
      roster[m].gauge = 10.0f;
    }
    // The edge-rule test calls SetUp again for each case, which resets this before the case sets
    // its own rule.
    enemies[5].edgeRule = 0;
  }
  // A floor of `cell` from y 320 (row 10) down, across the whole grid.
  static void Floor(MapCell cell = MAP_CELL_SOLID) { SetCells(10, 14, 0, 319, cell); }
};

TEST_F(MapCollisionTest, FallingBodyLandsOnThePixelAboveTheFloor) {
  Floor();
  // The feet start at 315 and the floor at 320; a full step would sink them to 325, so the body
  // stops with its feet on 319 and comes to rest.
  Body body{100.0f, 295.0f, 10.0f};
  body.Collide(0.0f, 10.0f, ITEM);
  EXPECT_EQ(body.y, 299.0f);   // the step of 10 was clipped to 4
  EXPECT_EQ(body.fallSpeed, 0.0f);
  EXPECT_EQ(body.airborne, 0);
}

TEST_F(MapCollisionTest, SmallStepsSinkAndAPlayersYIsTruncated) {
  Floor();
  struct Case {
    float vy;
    int id;
    float y;
  };
  // Resting feet are on 319: a step of 2 leaves an item there, a half step lets it reach 299.5
  // with the feet still short of 320, and a player's y is cut back to the whole pixel.
  for (const Case& c : {Case{2.0f, ITEM, 299.0f}, Case{0.5f, ITEM, 299.5f}, Case{0.5f, PLAYER, 299.0f}}) {
    Body body{100.0f, 299.0f, c.vy, 0};
    body.Collide(0.0f, c.vy, c.id);
    EXPECT_EQ(body.y, c.y) << c.vy << " " << c.id;
    EXPECT_EQ(body.airborne, 0);
  }
}

TEST_F(MapCollisionTest, RisingBodyBumpsItsHead) {
  SetCells(5, 5, 0, 319, MAP_CELL_SOLID);   // a ceiling ending at y 191
  Body body{100.0f, 220.0f, -12.0f};        // head at 200
  body.Collide(0.0f, -12.0f, ITEM);
  // Row 5 ends at 191 and one free pixel is kept, so the head stops at 193; the fall speed turns
  // round at a tenth of its size.
  EXPECT_EQ(body.y - 20.0f, 193.0f);        // the step was clipped to -7
  EXPECT_EQ(body.fallSpeed, -12.0f * -0.1f);
  EXPECT_FLOAT_EQ(body.fallSpeed, 1.2f);
}

TEST_F(MapCollisionTest, WallClipsTheStepButNotTheVelocityField) {
  SetCells(0, 14, 10, 10, MAP_CELL_SOLID);   // a wall from x 320
  PlayerRecord& p = players[0];
  p.header.x = 309.0f;                      // right side on x 319
  p.header.y = 200.0f;
  p.header.vx = 4.0f;
  // Position and fall speed are moved in place; vx goes in as the step, and a blocked step still
  // leaves the field at 4.
  CollideBodyWithMap(p.header.x, p.header.y, p.header.fallSpeed, p.header.vx, 0.0f, 20.0f, 40.0f,
                     p.header.airborne, p.header.onBlock, p.header.ridingBlock, PLAYER);
  EXPECT_EQ(p.header.x, 309.0f);
  EXPECT_EQ(p.header.vx, 4.0f);

  p.header.x = 363.0f;   // left side on x 353, the wall ends at 351
  CollideBodyWithMap(p.header.x, p.header.y, p.header.fallSpeed, -4.0f, 0.0f, 20.0f, 40.0f,
                     p.header.airborne, p.header.onBlock, p.header.ridingBlock, PLAYER);
  EXPECT_EQ(p.header.x - 10.0f, 353.0f);   // one free pixel between body and wall
}

TEST_F(MapCollisionTest, DeadlyCellKillsOnlyAPlayersMember) {
  SetCells(0, 14, 10, 10, MAP_CELL_DEADLY);
  struct Case {
    int id;
    int playerIndex;
    bool kills;
  };
  const Case cases[] = {{PLAYER, 0, true}, {PLAYER, 1, true}, {ITEM, 0, false}, {5 - 1000, 0, false}, {3, 0, false}};
  for (const Case& c : cases) {
    // Restored for each case, since a killing case leaves the member at hp 0 and gauge 0.
    roster[3].hp = roster[4].hp = 50;
    roster[3].gauge = roster[4].gauge = 10.0f;
    currentPlayerIndex = c.playerIndex;
    Body body{309.0f, 200.0f, 0.0f, 0};
    body.Collide(4.0f, 0.0f, c.id);
    EXPECT_EQ(body.x, 309.0f) << c.id;   // stopped either way
    const int member = activeMembers[c.playerIndex];
    EXPECT_EQ(roster[member].hp, c.kills ? 0 : 50) << c.id;
    EXPECT_EQ(roster[member].gauge, c.kills ? 0.0f : 10.0f) << c.id;
    EXPECT_EQ(roster[member == 3 ? 4 : 3].hp, 50);
  }
}

TEST_F(MapCollisionTest, MudHalvesTheStepAndMarksOnlyTheOwnPlayer) {
  Floor(MAP_CELL_MUD);
  // Player 1 starts on mud so the test can show that only the current player's flag is written.
  players[1].onMud = 1;
  currentPlayerIndex = 0;
  Body body{100.0f, 299.0f, 0.0f, 1};
  // On mud the step of 4 moves the body only 2 and sets onMud for player 0, the current player.
  body.Collide(4.0f, 0.0f, PLAYER);
  EXPECT_EQ(body.x, 102.0f);
  EXPECT_EQ(body.airborne, 0);
  EXPECT_EQ(players[0].onMud, 1);
  EXPECT_EQ(players[1].onMud, 1);

  SetCells(10, 14, 0, 319, MAP_CELL_SOLID);
  // On a solid floor the full step is taken and player 0's mud flag is cleared.
  body.Collide(4.0f, 0.0f, PLAYER);
  EXPECT_EQ(body.x, 106.0f);
  EXPECT_EQ(players[0].onMud, 0);
}

TEST_F(MapCollisionTest, OneWayFloorHoldsOnlyFromAbove) {
  SetCells(10, 10, 0, 319, MAP_CELL_ONE_WAY);   // y 320 to 351
  Body falling{100.0f, 295.0f, 10.0f};
  falling.Collide(0.0f, 10.0f, ITEM);
  EXPECT_EQ(falling.y, 299.0f);
  EXPECT_EQ(falling.airborne, 0);

  Body rising{100.0f, 380.0f, -12.0f, 1};        // head inside the cell, going up
  // Going up, the one-way cell does not stop the head, so all 12 pixels are taken.
  rising.Collide(0.0f, -12.0f, ITEM);
  EXPECT_EQ(rising.y, 368.0f);

  Body inside{100.0f, 310.0f, 6.0f};             // foot at 330, already inside
  // Feet already below the cell's top are not caught: the body falls the full 6 and stays
  // airborne.
  inside.Collide(0.0f, 6.0f, ITEM);
  EXPECT_EQ(inside.y, 316.0f);
  EXPECT_EQ(inside.airborne, 1);
}

TEST_F(MapCollisionTest, EnemiesTurnByTheirEdgeRule) {
  struct Case {
    const char* what;
    int edgeRule;
    bool wall;   // a wall from x 320, else a floor that ends at x 319
    float x0, vx;
    float x;
    bool turned;
  };
  const Case cases[] = {
      {"wall rule at a wall", 11, true, 308.0f, 4.0f, 308.0f, true},
      {"ledge rule at a wall", 12, true, 308.0f, 4.0f, 309.0f, false},
      {"both rules at a wall", 3, true, 308.0f, 4.0f, 308.0f, true},
      {"negative rule", -1, true, 308.0f, 4.0f, 309.0f, false},
      {"ledge rule at a ledge", 12, false, 318.0f, 4.0f, 318.0f, true},
      {"wall rule at a ledge", 11, false, 318.0f, 4.0f, 322.0f, false},
      {"ledge rule, centre already over the drop", 2, false, 322.0f, 4.0f, 318.0f, false},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.wall) {
      Floor();
      SetCells(0, 14, 10, 10, MAP_CELL_SOLID);
    } else {
      SetCells(10, 14, 0, 9, MAP_CELL_SOLID);
    }
    EnemyRecord& enemy = enemies[5];
    enemy.edgeRule = c.edgeRule;
    enemy.xSpeed = 2.0f;
    // A turn flips xSpeed from 2 to -2, and in the turning cases the step is not taken, so x stays
    // where it began.
    Body body{c.x0, 299.0f, 0.0f, 0};
    body.Collide(c.vx, 0.0f, 5 - 1000);
    EXPECT_EQ(body.x, c.x) << c.what;
    EXPECT_EQ(enemy.xSpeed, c.turned ? -2.0f : 2.0f) << c.what;
  }
}

}  // namespace
