// What taking a frame's picture again costs, which every frame shown on a screen pays: a battle
// of many sprites over several sorting layers, and an interface of nested panels with images
// and rich texts under canvas groups.

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Frame.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

constexpr int kGraphicsPerPanel = 10;

void AddBattle(engine::Scene& scene, int sprites) {
    engine::SortingLayers::Instance().SetNames(
        {"Default", "Enemy0", "Enemy1", "Enemy2", "Enemy3", "Enemy4", "Effect"});
    scene.CreateObject("Main Camera").AddComponent<engine::Camera>()->main = true;
    for (int i = 0; i < sprites; ++i) {
        engine::GameObject& object = scene.CreateObject("enemy");
        object.GetTransform().SetLocalPosition({i % 11 - 4.4f, i % 7 - 3.5f});
        auto& renderer = *object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(fmt::format("e{}", i % 12));
        renderer.sortingLayerName = fmt::format("Enemy{}", i % 5);
        renderer.sortingOrder = i % 3;
        renderer.size = {1, 1};
    }
}

// Every tenth graphic is a text with a coloured part; the others are images.
void AddGraphic(engine::Scene& scene, engine::GameObject& panel, int index) {
    engine::GameObject& node = scene.CreateObject("widget", &panel);
    node.AddComponent<engine::RectTransform>()->SetAnchoredPosition(index * 4.0f, 0);
    if (index % kGraphicsPerPanel == 0) {
        node.AddComponent<engine::Text>()->text = "Lv<color=#229944>+20%</color>";
    } else {
        node.AddComponent<engine::Image>()->SetSprite(fmt::format("skill{}", index % 8));
    }
}

void AddInterface(engine::Scene& scene, int graphics) {
    engine::GameObject& root = scene.CreateObject("UIRoot");
    scene.CreateObject("UICamera", &root).AddComponent<engine::Camera>()->orthographicSize = 375;
    root.AddComponent<engine::Canvas>();
    engine::GameObject* panel = nullptr;
    for (int i = 0; i < graphics; ++i) {
        if (i % kGraphicsPerPanel == 0) {
            panel = &scene.CreateObject("panel", &root);
            panel->AddComponent<engine::RectTransform>();
            panel->AddComponent<engine::CanvasGroup>()->alpha = 0.8f;
        }
        AddGraphic(scene, *panel, i);
    }
    root.GetComponent<engine::Canvas>()->Refresh();
}

// Into the same frame each time, as the engine takes it.
void BM_FrameTaken(benchmark::State& state) {
    engine::Scene scene;
    const int sprites = static_cast<int>(state.range(0));
    const int graphics = static_cast<int>(state.range(1));
    AddBattle(scene, sprites);
    AddInterface(scene, graphics);
    engine::Frame frame;
    for (auto _ : state) {
        frame.Take(scene);
        benchmark::DoNotOptimize(frame);
    }
    state.SetItemsProcessed(state.iterations() * (sprites + graphics));
}
BENCHMARK(BM_FrameTaken)
    ->ArgNames({"sprites", "graphics"})
    ->Args({500, 0})
    ->Args({0, 200})
    ->Args({500, 200})
    ->Unit(benchmark::kMicrosecond);

} // namespace
