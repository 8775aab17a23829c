#include "engine/Application.h"

namespace engine {

namespace {
Application* instance = nullptr;
}

Application::Application(Facts deviceFacts)
    : facts(std::move(deviceFacts)) {
    instance = this;
}

Application::~Application() {
    if (instance == this) instance = nullptr;
}

Application* Application::Instance() {
    return instance;
}

void Application::SetScreenSize(int width, int height) {
    facts.screenWidth = width;
    facts.screenHeight = height;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    facts.internetReachability = reachability;
}

} // namespace engine
