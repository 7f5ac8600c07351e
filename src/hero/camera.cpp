// Camera. (being written)
#include "hero/camera.h"

void update_camera() {}
