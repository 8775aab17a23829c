#include "balance/ConfigManager.h"

#include <cmath>

namespace td {

namespace {

using enum Eu_SkillName;

std::vector<CFG_MagicGemLv> MagicGemSchedule() {
    return {
        {12, Lightning, 2},   {17, RockSpear, 2},   {22, Tracer, 2},     {27, Laser, 2},
        {28, Lightning, 3},   {33, BladeStome, 2},  {34, RockSpear, 3},  {39, EnergyWave, 2},
        {40, Tracer, 3},      {45, FingerSlash, 2}, {46, Laser, 3},      {51, Fire, 2},
        {52, BladeStome, 3},  {57, ArcaneWall, 2},  {58, EnergyWave, 3}, {59, SlowDown, 2},
        {60, FingerSlash, 3}, {61, Fire, 3},        {62, ArcaneWall, 3}, {63, SlowDown, 3},
    };
}

} // namespace

ConfigManager::ConfigManager()
    : CFG_MagicGemLvList(MagicGemSchedule()) {}

int ConfigManager::GetDefaultMagicGemLv() const {
    return static_cast<int>(std::ceil((CFG_MagicGemLvList.front().ExpectGameLevel - 1) * 0.5));
}

} // namespace td
