#include "engine/Application.h"

namespace engine {

Application::Application()
    : Application(Facts{}) {}

Application::Application(Facts deviceFacts)
    : facts(std::move(deviceFacts)) {}

Application::~Application() = default;

void Application::SetScreenSize(int width, int height) {
    facts.screenWidth = width;
    facts.screenHeight = height;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    facts.internetReachability = reachability;
}

} // namespace engine
