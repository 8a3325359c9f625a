#pragma once

// A rectangle in twips (1/1440 inch), as the layouts compute them. Pure: the
// layout arithmetic of the core uses it without any widget.

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};
