/*
 * Walks the built scene and the names used in code and tables, and throws a DataError at the first
 * template the pool does not have. Run first lets every component in the scene read its files,
 * then checks the templates for enemies, skills and windows, and finally loads language, sprites
 * and sounds. The checks only ask the pool whether a name exists; they create no objects. The
 * pool, the skill manager and the language manager are used without a null check, so all three
 * must exist before Run is called.
 */
#include "game/DataPreload.h"

#include "battle/Enemy.h"
#include "battle/HPBar.h"
#include "battle/SFXManager.h"
#include "battle/SkillManager.h"
#include "battle/SpawnManager.h"
#include "battle/Tower.h"
#include "core/Eu_EnemyType.h"
#include "core/Eu_ResName.h"
#include "core/Eu_SkillName.h"
#include "core/GameObjectPool.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "localisation/LanguageManager.h"
#include "ui/UILayer.h"
#include "ui/UI_Loading.h"
#include "ui/UI_Resolution.h"
#include "windows/UIItem_EnemyInfo.h"
#include "windows/UI_ADMoreMagicGem.h"
#include "windows/UI_ADMoreMoney.h"
#include "windows/UI_ADUpgrade.h"
#include "windows/UI_AutoShoot.h"
#include "windows/UI_Book.h"
#include "windows/UI_Credit.h"
#include "windows/UI_ExitGame.h"
#include "windows/UI_Language.h"
#include "windows/UI_Login.h"
#include "windows/UI_Main.h"
#include "windows/UI_Menu.h"
#include "windows/UI_Rate.h"
#include "windows/UI_SkillInfo.h"
#include "windows/UI_StageLose.h"
#include "windows/UI_StageWin.h"
#include "windows/UI_TipRate.h"
#include "windows/UI_Tips.h"
#include "windows/UI_TipsSupportSkill.h"
#include "windows/UI_TopTips.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace td {

namespace {

// Used only to word the error; the check itself goes by the bare name. A missing "Foo" is reported
// as "Modul/Foo.json".
constexpr std::string_view kTemplateFolder = "Modul";

// Hidden objects wake only when first shown, so the scene's files are read here, not by waking.
void ReadFilesOfObject(const engine::GameObject& object, engine::Scene& scene) {
    // The object's own components come first, then its children depth first, without asking
    // whether an object is active.
    for (const auto& component : object.Components()) component->ReadDataFiles(scene);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        ReadFilesOfObject(*object.Child(i), scene);
    }
}

void ReadFilesOfScene(engine::Scene& scene) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i) ReadFilesOfObject(*scene.Root(i), scene);
}

// `whose` says what needs the template, for a designer who wonders why a file is wanted.
void RequireTemplate(const GameObjectPool& pool, std::string_view name, std::string_view whose) {
    if (pool.HasPrefab(name)) return;
    throw engine::DataError::InFile(fmt::format("{0}/{1}.json", kTemplateFolder, name),
                                    fmt::format("file not found; {0} needs it", whose));
}

void RequireEnemyTemplates(const GameObjectPool& pool) {
    // Each kind needs two templates, the enemy itself and its figure in the book, both named from
    // the kind's number. A new kind in AllEnemyTypes is therefore checked without a change here.
    for (const Eu_EnemyType kind : AllEnemyTypes()) {
        const int id = static_cast<int>(kind);
        const std::string whose = fmt::format("the enemy table's kind {0}", id);
        RequireTemplate(pool, SpawnManager::EnemyTemplateName(id), whose);
        RequireTemplate(pool, UIItem_EnemyInfo::FigureName(id), whose + " in the enemy book");
    }
    for (const char* effect : {Enemy::kLeaveEffect, Enemy::kBoomEffect, Enemy::kEnemyBullet}) {
        RequireTemplate(pool, effect, "an enemy");
    }
    RequireTemplate(pool, HPBar::kTemplate, "an enemy's hit-point bar");
}

void RequireSkillTemplates(const GameObjectPool& pool) {
    // These names are listed by hand, so a further pooled bullet or hit effect has to be added
    // here to be checked at start-up.
    for (const Eu_ResName name :
         {Eu_ResName::bulletArrow, Eu_ResName::hitArrow, Eu_ResName::bulletEnergyWave,
          Eu_ResName::bulletFire, Eu_ResName::bulletTracker, Eu_ResName::hitTracker}) {
        RequireTemplate(pool, ResName(name), "the tower");
    }
    // Patterns count from 1 and the last number is included, so the loop runs to
    // kBulletLightningPatterns itself.
    for (int pattern = 1; pattern <= kBulletLightningPatterns; ++pattern) {
        RequireTemplate(pool, BulletLightningName(pattern), "the lightning skill");
    }
    RequireTemplate(pool, Tower::kFingerSlashEffect, "the finger slash skill");
    const SkillManager& skills = *SkillManager::Instance();
    for (const Eu_SkillName skill : CFG_Skill::kRowSkills) {
        const SkillInfo* info = skills.GetSkillInfo(skill);
        // A skill without a record or with an empty hitEff asks for no template, so neither counts
        // as a fault here.
        if (info && !info->hitEff.empty()) {
            RequireTemplate(pool, info->hitEff,
                            fmt::format("the skill table's hitEff of {0}", SkillName(skill)));
        }
    }
}

void RequireWindowTemplates(const GameObjectPool& pool) {
    // Each window's template bears the window's own name, so the same constant serves for the
    // check. A window left out of this list is not checked by this function.
    for (const std::string_view window : {
             UI_Loading::kWindowName,        UI_Resolution::kWindowName,
             UI_ADMoreMagicGem::kWindowName, UI_ADMoreMoney::kWindowName,
             UI_ADUpgrade::kWindowName,      UI_AutoShoot::kWindowName,
             UI_Book::kWindowName,           UI_Credit::kWindowName,
             UI_ExitGame::kWindowName,       UI_Language::kWindowName,
             UI_Login::kWindowName,          UI_Main::kWindowName,
             UI_Menu::kWindowName,           UI_Rate::kWindowName,
             UI_SkillInfo::kWindowName,      UI_StageLose::kWindowName,
             UI_StageWin::kWindowName,       UI_TipRate::kWindowName,
             UI_Tips::kWindowName,           UI_TipsSupportSkill::kWindowName,
             UI_TopTips::kWindowName,
         }) {
        RequireTemplate(pool, window, "the window of that name");
    }
    RequireTemplate(pool, ResName(Eu_ResName::PrivacyPolicy), "the privacy consent");
    RequireTemplate(pool, UILayer::kFingerTemplate, "the guide hand");
}

} // namespace

// Call this only once the scene is built. A DataError from any step passes straight to the caller,
// and the steps after it do not run.
void DataPreload::Run(engine::Scene& scene) {
    ReadFilesOfScene(scene);
    const GameObjectPool& pool = *GameObjectPool::Instance();
    RequireEnemyTemplates(pool);
    RequireSkillTemplates(pool);
    RequireWindowTemplates(pool);
    // The results of this and the two loads below are not used here; the calls are made for what
    // they read and for the errors they raise.
    LanguageManager::Instance()->Preload();
    // The first look-up reads the whole sprite folder, each sprite's size with it.
    engine::SpriteLibrary::Instance().Find("");
    // The sounds are listed only once the player has agreed; a folder that cannot be is found now.
    engine::AudioClip::LoadFolder(*engine::Resources::Instance(), SFXManager::kClipFolder);
}

} // namespace td
