/*
 * Shows an enemy kind by joining a pooled figure, the kind's table row and the saved list of seen
 * kinds. UIGetComponent finds and checks the page's parts once, so SetData can use them unchecked
 * and be called again for another kind. The page borrows one figure at a time through enemyShow,
 * and it reads the seen list without adding to it.
 */
#include "windows/UIItem_EnemyInfo.h"

#include "battle/EnemyManager.h"
#include "core/CFG_Enemy_Data.h"
#include "core/GameObjectPool.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "localisation/LanguageManager.h"
#include "persistence/SaveData.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace td {

void UIItem_EnemyInfo::UIGetComponent() {
    tran_atb1 = Child("GameObject/Image/tran_atb1");
    tran_atb2 = Child("GameObject/Image (1)/tran_atb2");
    tran_atb3 = Child("GameObject/Image (2)/tran_atb3");
    txt_des = ChildComponent<engine::Text>("txt_des");
    obj_RedPoint = Child("obj_RedPoint");
    if (!tran_atb1 || !tran_atb2 || !tran_atb3 || !txt_des || !obj_RedPoint) {
        throw engine::DataError("an enemy book page misses one of its parts");
    }
    hpPoints = FindPoints(*tran_atb1);
    moveSpeedPoints = FindPoints(*tran_atb2);
    atkPoints = FindPoints(*tran_atb3);
}

// Fills the whole array or throws, which is why ShowPoints can use the pointers without a check.
UIItem_EnemyInfo::Points UIItem_EnemyInfo::FindPoints(const engine::GameObject& rating) {
    Points points{};
    for (int index = 0; index < kRatingPoints; ++index) {
        points[index] = rating.Find(fmt::format("Image ({0})", index + kFirstPointName));
        if (!points[index]) {
            throw engine::DataError("the enemy book's rating " + rating.Name() +
                                    " misses one of its four points");
        }
    }
    return points;
}

std::string UIItem_EnemyInfo::FigureName(int enemyID) {
    // The extra zero keeps names at two digits: 7 gives "enemy07_ui" and 12 gives "enemy12_ui".
    return fmt::format(fmt::runtime(enemyID < 10 ? "enemy0{0}_ui" : "enemy{0}_ui"), enemyID);
}

void UIItem_EnemyInfo::SetData(int enemyID) {
    ShowFigure(enemyID);
    const CFG_Enemy_Data* row = EnemyManager::Instance()->GetEnemyCFGByID(enemyID);
    if (!row) {
        engine::Log::Error(fmt::format("the enemy book has no table row for kind {0}", enemyID));
        return;
    }
    ShowPoints(hpPoints, row->ui_hp);
    ShowPoints(moveSpeedPoints, row->ui_moveSpeed);
    ShowPoints(atkPoints, row->ui_atk);
    txt_des->text = LanguageManager::Instance()->GetString(row->ui_des);
    const std::vector<int> seen = SaveData::Instance()->GetIntList(Eu_FX::RedPoint_EnemyShowed);
    obj_RedPoint->SetActive(std::ranges::find(seen, enemyID) == seen.end());
}

void UIItem_EnemyInfo::ShowFigure(int enemyID) {
    GameObjectPool& pool = *GameObjectPool::Instance();
    // The old figure goes back first, because the next line overwrites the page's pointer to it.
    if (enemyShow) pool.ReturnObject(*enemyShow);
    enemyShow = pool.GetObject(FigureName(enemyID));
    // enemyShow is null when the pool gives nothing, so the next call has no figure to return.
    if (!enemyShow) return;
    enemyShow->SetParent(&GetGameObject(), false);
    enemyShow->SetAsFirstSibling();
    // Comes after SetParent so that the reset is relative to the page, and clears any placement
    // the figure kept from earlier use.
    enemyShow->GetTransform().ResetLocal();
}

// Lights the points from the left of the array: 2 lights indexes 0 and 1, zero or less lights
// none, and 4 or more lights them all.
void UIItem_EnemyInfo::ShowPoints(const Points& points, int shown) {
    for (int index = 0; index < kRatingPoints; ++index) points[index]->SetActive(index < shown);
}

} // namespace td
