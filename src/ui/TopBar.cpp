/*
 * Keeps the coin counter and the pace buttons in step with the save and with BattlePace, and flies
 * coins to the counter. Awake has to run before Init, which writes to the parts found there. After
 * that, money changes arrive as a bus event and pace changes through a callback. The amount on
 * screen is held only in the text itself, which is read back when a new count starts.
 */
#include "ui/TopBar.h"

#include "core/EventManager.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/DataError.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "persistence/SaveData.h"
#include "ui/BattlePace.h"

#include <fmt/format.h>

namespace td {

void TopBar::Awake() {
    ClaimInstance();
    ani_moneyBar = ChildComponent<engine::Animator>("moneyBarContent/ani_moneyBar");
    txt_money = ChildComponent<engine::Text>("moneyBarContent/ani_moneyBar/txt_money");
    engine::GameObject* coin = Child("moneyBarContent/ani_moneyBar/tran_coin");
    obj_flyCoin = Child("obj_flyCoin");
    btn_pause = ChildButton("btn_pause");
    btn_speedUp = ChildButton("btn_speedUp");
    ani_speedUp = ChildComponent<engine::Animator>("ani_speedUp");
    ani = GetGameObject().GetComponent<engine::Animator>();
    if (!ani_moneyBar || !txt_money || !coin || !obj_flyCoin || !btn_pause || !btn_speedUp ||
        !ani_speedUp) {
        throw engine::DataError(GetGameObject().Name() +
                                " lacks a part of its coin counter or its pace buttons");
    }
    tran_coin = &coin->GetTransform();
    // Built only after the check above, since the pool needs obj_flyCoin as its template.
    itemPool.emplace(obj_flyCoin->GetTransform());
    // Sets the buttons for the current state at once; with no BattlePace or no normal stage
    // running they start hidden.
    OnPaceChange();
}

void TopBar::Init() {
    EventManager<>::Instance()->Registe(Eu_Event::OnMoneyChange, {this, &TopBar::OnMoneyChange});
    if (BattlePace* pace = BattlePace::Instance())
        pace->onPaceChange.Add([this] { OnPaceChange(); });
    // Written directly, so the first amount appears without counting up.
    ShowMoney(SaveData::Instance()->GetInt(Eu_FX::Money));
}

void TopBar::OnMoneyChange() {
    // A change in the middle of a count goes on from the number on screen: if 130 is showing on
    // the way from 100 to 200 and the save now holds 250, the new count runs from 130 to 250.
    const int start = ShownMoney();
    const int end = SaveData::Instance()->GetInt(Eu_FX::Money);
    // Two counts running at once would both write the text, so the old one ends first.
    moneyTween.Kill();
    moneyTween = engine::Tween::Int(start, end, kMoneyTweenTime, [this](int money) {
                     ShowMoney(money);
                 }).SetTarget(GetGameObject());
}

void TopBar::NotEnoughMoney() {
    ani_moneyBar->SetTrigger("NotEnoughMoney");
}

void TopBar::ShowGetCoin(engine::Vector3 startPos, int coinNum) {
    itemPool->ResetAll();
    for (int i = 0; i < coinNum; ++i) FlyCoin(i, startPos);
}

void TopBar::FlyCoin(int index, engine::Vector3 startPos) {
    engine::Transform& coin = itemPool->GeteItem();
    engine::Random& random = *engine::Random::Instance();
    const float size = random.Range(minSpawnCoinSize, maxSpawnCoinSize);
    coin.SetLocalScale({size, size, size});
    coin.SetPosition(startPos);
    const engine::Vector3 burst{random.Range(-spawnCoinRandomPos, spawnCoinRandomPos),
                                random.Range(-spawnCoinRandomPos, spawnCoinRandomPos), 0};
    // Scaled with the coin, so small and large ones swell by the same share: at size 0.5 the punch
    // is half of kCoinPunch.
    const float punch = kCoinPunch * size;
    // The burst and the punch run together, then the coin waits and flies. The wait grows with the
    // index: coin 0 waits kCoinWaitTime, coin 3 three kCoinStagger longer, so they leave one after
    // another. The landing point is read now, while the sequence is built, not at take-off.
    engine::Sequence::Create()
        .Append(engine::Tween::Move(coin, startPos + burst, kCoinBurstTime)
                    .SetEase(engine::Ease::OutCubic))
        .Join(engine::Tween::PunchScale(coin, {punch, punch, punch}, kCoinBurstTime, 1, 1)
                  .SetEase(engine::Ease::OutCubic))
        .AppendInterval(static_cast<float>(index) * kCoinStagger + kCoinWaitTime)
        .Append(engine::Tween::Move(coin, tran_coin->Position(), kCoinFlightTime)
                    .SetEase(engine::Ease::InOutSine))
        .OnComplete([&coin] { coin.GetGameObject().SetActive(false); })
        .SetTarget(coin.GetGameObject());
}

void TopBar::ShowMoney(int money) {
    // Runs on each step of a count, so it formats into a fixed buffer and writes no more than
    // fits. Plain digits without separators let ShownMoney parse the text again.
    const auto written = fmt::format_to_n(moneyDigits.data(), moneyDigits.size(), "{}", money);
    txt_money->text.assign(moneyDigits.data(), written.out);
}

int TopBar::ShownMoney() const {
    // Text that is not a number counts as 0.
    return engine::NumberText::ParseInt(txt_money->text).value_or(0);
}

void TopBar::OnButtonClick(const std::string& btnKey) {
    BattlePace* pace = BattlePace::Instance();
    if (!pace) return;
    // This button only pauses; resuming belongs to the veil's own button.
    if (btnKey == "btn_pause") pace->SetPaused(true);
    if (btnKey == "btn_speedUp") pace->ToggleDoubleSpeed();
}

void TopBar::OnPaceChange() {
    const BattlePace* pace = BattlePace::Instance();
    // False when there is no BattlePace, which also keeps the last line from reaching through a
    // null pointer.
    pauseVaild = pace && pace->IsPaceOffered();
    btn_pause->GetGameObject().SetActive(pauseVaild);
    btn_speedUp->GetGameObject().SetActive(pauseVaild);
    ani_speedUp->GetGameObject().SetActive(pauseVaild && pace->IsDoubleSpeed());
}

} // namespace td
