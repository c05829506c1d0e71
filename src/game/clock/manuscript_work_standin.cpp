// stand-in until stamina, manuscript work and deadlines are built: stamina and the slots stay as
// they are.
#include "clock/manuscript_work.h"

namespace ink {

void CheckStamina(Game&) {}
void RestWhileAsleep(GameState&) {}
void WorkOnManuscripts(Game&) {}
void CheckCommissionDeadlines(Game&) {}
void CountDownSlotDeadlines(Game&, int) {}
void RollManuscriptAccident(Game&, int) {}

} // namespace ink
