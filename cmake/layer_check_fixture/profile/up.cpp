#include "menu/mainmenu/main_menu_scene.h"
