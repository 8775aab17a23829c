/*
 * Sets up the program's and device's facts and takes later changes to screen and network.
 */
#include "engine/Application.h"

namespace engine {

Application::Application(Product program)
    : Application(std::move(program), Facts{}) {}

// The screen size is read from the members, as both parameters have been moved from by then.
Application::Application(Product program, Facts deviceFacts)
    : product(std::move(program))
    , facts(std::move(deviceFacts))
    , screen(facts.screen.value_or(product.designSize)) {}

Application::~Application() = default;

void Application::SetScreenSize(int width, int height) {
    screen = {width, height};
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    facts.internetReachability = reachability;
}

} // namespace engine
