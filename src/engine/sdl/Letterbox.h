#pragma once

namespace engine {

// Where the design area sits in a window of any size and shape: as large as it fits whole,
// centred, with bars over the two sides it leaves. The drawing and the pointer both place it
// through here, so the point the player sees under the pointer is the point the game hears.
class Letterbox final {
public:
    // A rectangle of pixels counted from the top left, as SDL counts them.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool Contains(int pixelX, int pixelY) const {
            return pixelX >= x && pixelX < x + width && pixelY >= y && pixelY < y + height;
        }
        bool operator==(const Area&) const = default;
    };

    Letterbox(int width, int height);

    // The design area in a window of this many pixels. Along the side that limits it the area
    // rounds up, so a window a fraction of a pixel off the design's shape gets no bar a pixel
    // thin: that fraction is cut off the picture instead.
    Area Fit(int windowWidth, int windowHeight) const;

private:
    int designWidth;
    int designHeight;
};

} // namespace engine
