// The game shell: reads the command line, wires the engine to its platform services (window or
// headless, audio, web client, preferences and credential stores), starts the built-in game
// server when no server address is given, sets the engine's server address and runs the frame
// loop.
//
//   skirmish [--server URL] [--data-dir DIR] [--headless] [--frames N] [--fixed-dt S] [--seed N]
//            [--scene NAME] [--script FILE] [--dump-scene FILE] [--screenshot FILE]
//   skirmish --version | --help | -h
//   skirmish [--data-dir DIR] prefs get KEY | prefs set [--int] KEY VALUE | prefs dump
//
// Exit codes: 0 done, 1 a failure while running (an error escaping the frame loop or contained
// in a behaviour or routine, a failed script step, a picture or dump that could not be written),
// 2 an unusable command line. Every frame is 1/60 s of game time; a window shows 60 a second.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace skirmish {

// The build's version text.
const std::string& BuildVersionText();

// Runs the game (or the prefs, version or help command) and returns the process exit code.
// `registerGame` registers the game's scenes, templates and sprites on the new engine.
int RunShell(int argc, char** argv, const std::function<void(engine::Engine&)>& registerGame);

}  // namespace skirmish
