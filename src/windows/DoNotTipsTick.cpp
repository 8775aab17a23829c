/*
 * Keeps the tick in isDoNotTips and mirrors it onto the mark object. Find has to succeed before
 * Untick or Flip, since both reach the mark without a null check.
 */
#include "windows/DoNotTipsTick.h"

#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "persistence/SaveData.h"

#include <string>

namespace td {

void DoNotTipsTick::Find(const engine::GameObject& root, engine::Button* button,
                         const char* window) {
    obj_doNotTips = root.Find(kRootPath);
    obj_doNotTipsMark = root.Find(kMarkPath);
    engine::GameObject* text = root.Find(kTextPath);
    // A missing text object becomes a null component here, so the one check below covers both
    // cases.
    txt_noMore = text ? text->GetComponent<engine::Text>() : nullptr;
    btn_doNotTips = button;
    if (!obj_doNotTips || !obj_doNotTipsMark || !txt_noMore || !btn_doNotTips) {
        throw engine::DataError(std::string("the window ") + window +
                                " misses a part of its do-not-ask-again box");
    }
}

void DoNotTipsTick::Untick() {
    isDoNotTips = false;
    ShowMark();
}

void DoNotTipsTick::Flip() {
    isDoNotTips = !isDoNotTips;
    ShowMark();
}

void DoNotTipsTick::KeepIfTicked(Eu_FX key) const {
    // An unticked box writes nothing, so a 1 stored earlier under the key stays.
    if (isDoNotTips) SaveData::Instance()->SetInt(key, 1);
}

void DoNotTipsTick::ShowMark() {
    obj_doNotTipsMark->SetActive(isDoNotTips);
}

} // namespace td
