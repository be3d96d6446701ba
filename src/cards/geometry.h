#pragma once

namespace dovapack {

// A control's place within its parent, in pixels.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace dovapack
