// The attacks of members 19 to 24.
#include "player/member_attacks.h"

namespace {

void NoSpecial(AttackFrame&, int) {}
void NoNormalAttack(AttackFrame&) {}

}  // namespace

// Their own volleys come later; until then a release still starts a special
// of the default length, and action 2 still counts its cadence.
const MemberAttackRoutines memberAttacks19To24[6] = {
    {&NoSpecial, &NoNormalAttack}, {&NoSpecial, &NoNormalAttack}, {&NoSpecial, &NoNormalAttack},
    {&NoSpecial, &NoNormalAttack}, {&NoSpecial, &NoNormalAttack}, {&NoSpecial, &NoNormalAttack},
};
