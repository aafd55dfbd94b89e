// One float per roster member that scales or times that member's rules, and
// the low-HP bonus of the two members who grow stronger while badly hurt.
#pragma once

constexpr int CHARACTER_MULTIPLIER_COUNT = 25;

// Indexed by member. Rows 13 and 18 belong to the frame loop; rows 0, 5 and
// 10 are never computed and stay 0.
extern float characterMultipliers[CHARACTER_MULTIPLIER_COUNT];
// [0] for member 3, [1] for member 11.
extern float lowHpPower[2];

// The low-HP power of a member from its hp, maxHp and powerLevel: 0 above
// half of maxHp, 0.35 + 0.05 L above a quarter, else 0.7 + 0.1 L (integer
// halves and quarters).
float LowHpPowerOf(int member);
// lowHpPower and every row the roster decides, from the roster.
void RecomputeCharacterMultipliers();
// lowHpPower alone, then the parameters of a slot holding member 3 or 11
// written again with it. The multipliers are left as they are.
void UpdateLowHpPower();
