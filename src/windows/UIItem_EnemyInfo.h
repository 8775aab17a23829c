#pragma once

#include "ui/BaseUIItem.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace td {

// One enemy kind's page in the book: its figure, its hit points, speed and attack as up to four
// points each, the line that tells what it does, and a red dot while the kind is new to the
// player. The figure comes from the object pool and goes back to it when the page shows
// another kind.
class UIItem_EnemyInfo final : public BaseUIItem {
public:
    static constexpr int kRatingPoints = 4;
    // The rating points are named "Image (3)" to "Image (6)" under each rating.
    static constexpr int kFirstPointName = 3;

    using Points = std::array<engine::GameObject*, kRatingPoints>;

    engine::GameObject* tran_atb1 = nullptr;
    engine::GameObject* tran_atb2 = nullptr;
    engine::GameObject* tran_atb3 = nullptr;
    engine::Text* txt_des = nullptr;
    engine::GameObject* obj_RedPoint = nullptr;
    Points hpPoints{};
    Points moveSpeedPoints{};
    Points atkPoints{};
    engine::GameObject* enemyShow = nullptr;

    void SetData(int enemyID);

    // The name of a kind's figure in the pool: its id in at least two digits.
    static std::string FigureName(int enemyID);

protected:
    void UIGetComponent() override;

private:
    static Points FindPoints(const engine::GameObject& rating);
    static void ShowPoints(const Points& points, int shown);
    void ShowFigure(int enemyID);
};

} // namespace td
