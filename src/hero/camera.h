// Camera: the view follows the hero lazily, never past the ends of the world.
#pragma once

// Three passes of scrolling; keeps the hero's world position unchanged.
void update_camera();
