/*
 * Works out a handle's square from the box it belongs to and stores it in the inherited rectangle,
 * which draw then paints.
 */
#include "canvas/eventboxdrawers/handlerect.h"

#include "calendar/floordiv.h"
#include "canvas/drawing/surface.h"

namespace chronark {

HandleRect::HandleRect(const Rect& box, HandlePosition position) {
    width = SIZE;
    height = SIZE;
    // With y 10 and bottom() 30 this gives 18, so the 4 pixel square is centred on 20.
    y = floor_div(box.y + box.bottom() - SIZE, 2);
    switch (position) {
        case HandlePosition::LEFT_HANDLE:
            // The left handle starts one pixel outside the box.
            x = box.x - 1;
            break;
        case HandlePosition::MIDDLE_HANDLE:
            x = floor_div(box.x + box.right() - SIZE, 2);
            break;
        case HandlePosition::RIGHT_HANDLE:
            x = box.right() - 2;
            break;
    }
}

void HandleRect::draw(DrawingSurface& surface) const {
    surface.SetBrush(solid_brush({0, 0, 0}));
    surface.SetPen(solid_pen({0, 0, 0}));
    surface.DrawRectangle(*this);
}

}  // namespace chronark
