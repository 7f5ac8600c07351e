// Test support: a rectangle as the frame cache hands them out, compared field by field.
#pragma once

struct Rect {
    int x, y, width, height;
    bool operator==(const Rect& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};
