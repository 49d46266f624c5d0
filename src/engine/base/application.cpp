/*
 * Gets the settings and the quit flag from PerRun by type; Quit only raises the flag that
 * quitRequested reports.
 */
#include "engine/base/application.h"

#include "engine/base/per_run.h"

namespace kavrix {
namespace {

struct QuitRequest {
    bool made = false;
};

}  // namespace

ApplicationSettings& Application::settings() { return PerRun<ApplicationSettings>(); }

void Application::Quit() { PerRun<QuitRequest>().made = true; }

bool Application::quitRequested() { return PerRun<QuitRequest>().made; }

}  // namespace kavrix
