/*
 * Answers text lookups by a linear search through two constant tables, one keyed by string and one
 * by text id. The lookups differ on a miss: an unknown enemy key gives an empty string, while a
 * label without a row gives the name of its id.
 */
#include "windows/DialogTexts.h"

#include <algorithm>
#include <iterator>

namespace td {

namespace {

// Both views point at string literals, which live as long as the program, so the table owns no
// memory and the lookups copy the text out.
struct KeyedText {
    std::string_view key;
    std::string_view text;
};

constexpr KeyedText kEnemyDescriptions[] = {
    {"enemyDes_slm", "软绵绵的史莱姆，一蹦一跳地扑向城墙。"},
    {"enemyDes_tree", "树精走得慢，但皮糙肉厚，枝条砸墙很疼。"},
    {"enemyDes_wolf", "恶狼身子单薄，却跑得飞快，转眼就到墙下。"},
    {"enemyDes_dragon", "小飞龙扇着翅膀飞来，俯冲撕咬很凶狠。"},
    {"enemyDes_stone", "石头巨人血厚力大，只有最强的攻击能击退它。"},
    {"enemyDes_lancer", "长枪兵披甲持枪，攻守兼备，不可小看。"},
    {"enemyDes_boom", "炸弹兵冲向城墙，倒下时会炸伤身边的敌人。"},
    {"enemyDes_split", "倒下会分裂成两只史莱姆，火焰、激光和闪电能阻止。"},
    {"enemyDes_ninja", "忍者靠近城墙时会隐身，被击中就会现形。"},
    {"enemyDes_arrow", "弓箭手远远站定，朝着城墙放冷箭。"},
};

struct LabelText {
    Eu_TextID label;
    std::string_view text;
};

constexpr LabelText kGemEffectLabels[] = {
    {Eu_TextID::range, "范围"},           {Eu_TextID::duration, "持续时间"},
    {Eu_TextID::lightingNum, "闪电数量"}, {Eu_TextID::bulletNum, "弹数"},
    {Eu_TextID::useTimes, "使用次数"},
};

} // namespace

std::string EnemyDescription(std::string_view key) {
    const auto found = std::ranges::find(kEnemyDescriptions, key, &KeyedText::key);
    return found == std::end(kEnemyDescriptions) ? std::string() : std::string(found->text);
}

std::string GemEffectLabel(Eu_TextID label) {
    // The projection compares the label field alone. A miss yields the end iterator, which must be
    // ruled out before found is dereferenced.
    const auto found = std::ranges::find(kGemEffectLabels, label, &LabelText::label);
    return found == std::end(kGemEffectLabels) ? std::string(TextIDName(label))
                                               : std::string(found->text);
}

} // namespace td
