/*
 * Builds the Gregorian tutorial in memory, takes the view from its database and draws both with
 * the default drawers on a surface the caller supplies. A pixel comparison for the resulting
 * images goes with it.
 */
#pragma once

#include "canvas/appearance.h"
#include "canvas/backgrounddrawers/defaultbgdrawer.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/drawers/default.h"
#include "canvas/drawing/viewproperties.h"
#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "dataimport/tutorial.h"

#include <wx/image.h>

#include <algorithm>
#include <memory>

namespace chronark::testing {

// The Gregorian tutorial drawn as the canvas draws it, over its own view, for the tests that
// compare pictures.
struct TutorialPicture {
    TutorialPicture() {
        db->load_view_properties(view);
        // Both drawers are set here, once, so draw can be called straight after construction and
        // repeatedly.
        algorithm.set_event_box_drawer(std::make_shared<DefaultEventBoxDrawer>());
        algorithm.set_background_drawer(std::make_shared<DefaultBackgroundDrawer>());
    }
    void draw(DrawingSurface& surface) { algorithm.draw(surface, *db, view, appearance); }

    std::unique_ptr<MemoryDB> db = create_in_memory_gregorian_tutorial_db();
    ViewProperties view;
    const Appearance appearance;
    DefaultDrawingAlgorithm algorithm;
};

// The sizes are compared first because std::equal reads as many bytes from b as a holds, three per
// pixel. wxImage keeps alpha apart from these bytes, so a difference in transparency alone goes
// unnoticed.
inline bool same_pixels(const wxImage& a, const wxImage& b) {
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}

}  // namespace chronark::testing
