// What drawing the busiest battle frame costs through our render device, next to raw SDL
// drawing the same sprites and trails with the same renderer in the same run: what the frame's
// draw list and its triangles add on top of SDL must stay small. Runs on SDL's offscreen video
// driver, so it needs no display; where a graphics driver exists, the accelerated renderer is
// timed too.

#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/NormalArrow.h"
#include "battle/SpawnManager.h"
#include "battle/Tower.h"
#include "engine/Engine.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"
#include "engine/sdl/ScreenMapping.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/SdlWindow.h"
#include "game/Game.h"
#include "game/GameFacts.h"
#include "game/GameLoader.h"
#include "services/PrivacyPolicy.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::SdlRenderDevice;

constexpr int kEnemies = 60;
constexpr int kArrows = 40;
constexpr float kLanes[] = {1.6f, 0.6f, -0.4f, -1.4f, -2.4f};

// A battle at its busiest, in the game itself: sixty enemies of every kind over the five lanes,
// each with its shadow and hit-point bar, and forty arrows in flight with their trails, in
// front of the field, the wall and the crossbow.
class BusyField final {
public:
    BusyField()
        : game(BenchSetup()) {
        td::PrivacyPolicy::StoreConsent();
        game.StepFrame();
        td::GameLoader::Instance()->OnLoginSucess();
        // The resolution window adapts the screen and goes.
        for (int frame = 0; frame < 60; ++frame) game.StepFrame();
        for (int i = 0; i < kEnemies; ++i) AddEnemy(i);
        for (int i = 0; i < kArrows; ++i) AddArrow(i);
        // A few frames of flight, so that every trail has its points.
        for (int frame = 0; frame < 12; ++frame) game.StepFrame();
    }

    engine::Scene& Scene() { return game.GetEngine().GetScene(); }

private:
    static engine::Engine::Setup BenchSetup() {
        engine::Engine::Setup setup;
        setup.seed = 1;
        setup.dataFolder = engine::Resources::LocateDataFolder(std::nullopt);
        setup.store = std::make_unique<engine::MemoryPreferenceStore>();
        return setup;
    }

    static void AddEnemy(int index) {
        const int lane = index % 5;
        const float x = -3 + 0.17f * static_cast<float>(index);
        td::Enemy* enemy = td::SpawnManager::Instance()->SpawnEnemy(index % 10 + 1, lane, 0, x);
        enemy->SetForceIdle(true);
        enemy->HP = enemy->Max_HP = 1000000;
        // A first blow brings the bar.
        td::EnemyManager::Instance()->DamageEnemy(enemy, td::Eu_SkillName::Lightning);
    }

    static void AddArrow(int index) {
        auto* arrow =
            td::Tower::Instance()->SpawnBullet<td::NormalArrow>(td::Eu_ResName::bulletArrow);
        // Slow and piercing, so that all of them stay on the field, trails drawn, while timed.
        arrow->SetData(1000000);
        arrow->MoveSpeed = 6;
        arrow->LifeTime = 1000;
        arrow->ResetLifeTime();
        engine::Transform& at = arrow->GetTransform();
        at.SetPosition({-4.5f + 0.2f * static_cast<float>(index), kLanes[index % 5] + 0.4f, 0});
        at.SetEulerZ(static_cast<float>(index % 7) * 3 - 9);
    }

    td::Game game;
};

// SDL on its offscreen screen, a window and the busy field, made afresh for each benchmark.
struct Stage {
    engine::SdlSystem system{engine::SdlSystem::Video::Offscreen};
    engine::SdlWindow window{td::GameFacts::Product()};
    BusyField field;
    engine::Frame frame = engine::Frame::Of(field.Scene());
};

class RenderBench : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override { stage.emplace(); }
    void TearDown(const benchmark::State&) override { stage.reset(); }

protected:
    static SdlRenderDevice::Kind KindOf(const benchmark::State& state) {
        return state.range(0) == 1 ? SdlRenderDevice::Kind::Accelerated
                                   : SdlRenderDevice::Kind::Software;
    }

    std::optional<Stage> stage;
};

// The same frame drawn with SDL's own calls, in the frame's order: every texture made
// beforehand at the size it is drawn, every place and angle worked out beforehand, each sprite
// and pictured image one copy in its tint,
// each plain interface image one filled rectangle and each trail one strip of triangles.
class RawDrawing final {
public:
    RawDrawing(SDL_Renderer* target, const engine::Frame& frame, int width, int height)
        : renderer(target) {
        Add(frame.World(), width, height);
        for (const engine::DrawList& canvas : frame.Canvases()) Add(canvas, width, height);
    }
    ~RawDrawing() {
        for (auto& [path, texture] : textures) SDL_DestroyTexture(texture);
    }
    RawDrawing(const RawDrawing&) = delete;
    RawDrawing& operator=(const RawDrawing&) = delete;

    void Draw() const {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Step& step : steps) {
            switch (step.kind) {
            case Step::Kind::Copy:
                DrawCopy(copies[step.index]);
                break;
            case Step::Kind::Strip:
                DrawStrip(strips[step.index]);
                break;
            case Step::Kind::Fill:
                DrawFill(fills[step.index]);
                break;
            }
        }
        SDL_RenderPresent(renderer);
    }

private:
    // What to draw next, in the frame's own order, as the game must draw it.
    struct Step {
        enum class Kind { Copy, Strip, Fill };
        Kind kind;
        std::size_t index;
    };

    struct Copy {
        SDL_Texture* texture;
        SDL_FRect place;
        double angle;
        SDL_Color tint;
    };

    static SDL_Color ToSdl(const engine::Color& color) {
        const auto channel = [](float value) { return static_cast<Uint8>(value * 255); };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }

    // A plain rectangle of one colour: an interface image without a picture, cut to its fill.
    struct Fill {
        SDL_Color color;
        SDL_FRect place;
    };

    void DrawCopy(const Copy& copy) const {
        SDL_SetTextureColorMod(copy.texture, copy.tint.r, copy.tint.g, copy.tint.b);
        SDL_SetTextureAlphaMod(copy.texture, copy.tint.a);
        SDL_RenderCopyExF(renderer, copy.texture, nullptr, &copy.place, copy.angle, nullptr,
                          SDL_FLIP_NONE);
    }

    void DrawStrip(const std::vector<SDL_Vertex>& strip) const {
        SDL_RenderGeometry(renderer, nullptr, strip.data(), static_cast<int>(strip.size()), nullptr,
                           0);
    }

    void DrawFill(const Fill& fill) const {
        SDL_SetRenderDrawColor(renderer, fill.color.r, fill.color.g, fill.color.b, fill.color.a);
        SDL_RenderFillRectF(renderer, &fill.place);
    }

    void Add(const engine::DrawList& list, int width, int height) {
        const engine::ScreenMapping mapping(list.GetView(), width, height);
        for (const engine::DrawItem& item : list.Items()) {
            const bool plain = item.kind == engine::DrawItem::Kind::Image && !item.sprite;
            if (plain) AddFill(item, mapping);
            if (item.kind == engine::DrawItem::Kind::Sprite ||
                (!plain && item.kind == engine::DrawItem::Kind::Image))
                AddSprite(item, mapping);
            if (item.kind == engine::DrawItem::Kind::Trail) AddTrail(item, mapping);
        }
    }

    void AddFill(const engine::DrawItem& item, const engine::ScreenMapping& mapping) {
        const engine::Vector3 bottomLeft = mapping.ToPixels(item.corners[0]);
        const engine::Vector3 topRight = mapping.ToPixels(item.corners[2]);
        steps.push_back({Step::Kind::Fill, fills.size()});
        fills.push_back({ToSdl(item.color),
                         {bottomLeft.x, topRight.y, (topRight.x - bottomLeft.x) * item.fill.amount,
                          bottomLeft.y - topRight.y}});
    }

    void AddSprite(const engine::DrawItem& item, const engine::ScreenMapping& mapping) {
        const engine::Vector3 bottomLeft = mapping.ToPixels(item.corners[0]);
        const engine::Vector3 bottomRight = mapping.ToPixels(item.corners[1]);
        const engine::Vector3 topLeft = mapping.ToPixels(item.corners[3]);
        const float width = engine::Vector3::Distance(bottomLeft, bottomRight);
        const float height = engine::Vector3::Distance(bottomLeft, topLeft);
        const engine::Vector3 centre = (topLeft + bottomRight) * 0.5f;
        const engine::Sprite* sprite = item.sprite;
        if (!sprite || !sprite->IsKnown()) return;
        // Window pixels run downwards, so this angle turns clockwise, as SDL's does.
        const double angle = std::atan2(bottomRight.y - bottomLeft.y, bottomRight.x - bottomLeft.x);
        steps.push_back({Step::Kind::Copy, copies.size()});
        copies.push_back({TextureOf(*sprite, static_cast<int>(width), static_cast<int>(height)),
                          {centre.x - width / 2, centre.y - height / 2, width, height},
                          angle * 180 / std::numbers::pi,
                          ToSdl(item.color)});
    }

    void AddTrail(const engine::DrawItem& item, const engine::ScreenMapping& mapping) {
        std::vector<SDL_Vertex> strip;
        const float half = item.width * mapping.PixelsPerUnit() / 2;
        for (std::size_t i = 1; i < item.points.size(); ++i) {
            const engine::Vector3 from = mapping.ToPixels(item.points[i - 1]);
            const engine::Vector3 to = mapping.ToPixels(item.points[i]);
            const SDL_Color white{255, 255, 255, 255};
            const SDL_Vertex corners[] = {{{from.x, from.y - half}, white, {}},
                                          {{to.x, to.y - half}, white, {}},
                                          {{to.x, to.y + half}, white, {}},
                                          {{from.x, from.y + half}, white, {}}};
            for (const int corner : {0, 1, 2, 0, 2, 3}) strip.push_back(corners[corner]);
        }
        if (strip.empty()) return;
        steps.push_back({Step::Kind::Strip, strips.size()});
        strips.push_back(std::move(strip));
    }

    SDL_Texture* TextureOf(const engine::Sprite& sprite, int width, int height) {
        const std::string key = fmt::format("{}@{}x{}", sprite.Path().string(), width, height);
        if (const auto found = textures.find(key); found != textures.end()) return found->second;
        SDL_RWops* file = SDL_RWFromFile(sprite.Path().c_str(), "rb");
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, width, height);
        SDL_RWclose(file);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        // Filtered as the game's own are, so that both draw the same picture.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return textures[key] = texture;
    }

    SDL_Renderer* renderer;
    std::vector<Step> steps;
    std::vector<Copy> copies;
    std::vector<std::vector<SDL_Vertex>> strips;
    std::vector<Fill> fills;
    std::map<std::string, SDL_Texture*> textures;
};

SDL_Renderer* OpenRenderer(SDL_Window* window, SdlRenderDevice::Kind kind) {
    if (kind == SdlRenderDevice::Kind::Accelerated) {
        if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
            return accelerated;
        }
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

std::string RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    return info.name;
}

BENCHMARK_DEFINE_F(RenderBench, OurRenderDevice)(benchmark::State& state) {
    SdlRenderDevice device(stage->window, engine::SdlFont::Locate(std::nullopt), KindOf(state));
    device.Present(stage->frame); // every texture made before the clock runs
    // Taken again into one kept frame each time, as the engine takes its own.
    engine::Frame taken;
    for (auto _ : state) {
        taken.Take(stage->field.Scene());
        device.Present(taken);
    }
    state.counters["items"] = static_cast<double>(stage->frame.World().Items().size());
}
BENCHMARK_REGISTER_F(RenderBench, OurRenderDevice)
    ->ArgName("accelerated")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(RenderBench, RawSdl)(benchmark::State& state) {
    SDL_Renderer* renderer = OpenRenderer(stage->window.Handle(), KindOf(state));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    state.SetLabel(RendererName(renderer));
    {
        const RawDrawing raw(renderer, stage->frame, stage->window.Width(), stage->window.Height());
        for (auto _ : state) raw.Draw();
    }
    SDL_DestroyRenderer(renderer);
}
BENCHMARK_REGISTER_F(RenderBench, RawSdl)
    ->ArgName("accelerated")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

} // namespace
