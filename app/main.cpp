// skirmish: the game.
#include "app/game.h"
#include "app/shell.h"

int main(int argc, char** argv) { return skirmish::RunShell(argc, argv, skirmish::RegisterGame); }
