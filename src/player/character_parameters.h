// What a roster member is made of when it stands in a player slot: sprite
// sheet, body and contact boxes, walking and jumping, the melee swing and
// box, melee strength and the damage it takes by kind.
#pragma once

struct PlayerRecord;

// Cells every member sheet is cut into at least; the drawing's poses use
// frames 0 to 16.
constexpr int MEMBER_POSE_COUNT = 17;

// The multipliers first, then both slots take their members' parameters:
// meleeKnockBack 6 and specialFrames 0, then the member's row. A slot whose
// member is not 0..24 keeps its previous parameters.
void ApplyMembersToPlayers();
// Writes member `member`'s row (formulas evaluated now) into the record;
// does nothing for a member outside 0..24.
void WriteMemberParameters(PlayerRecord& player, int member);
