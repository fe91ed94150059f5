#pragma once

#include "canvas/backgrounddrawers/defaultbgdrawer.h"
#include "canvas/drawing/drawers/default.h"
#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "support/scene_fixture.h"

#include <memory>

namespace chronark::testing {

// The scene fixture's document painted by the default drawing algorithm with the default
// painters onto a recording surface.
class PaintFixture : public SceneFixture {
  public:
    PaintFixture() {
        algorithm.set_event_box_drawer(std::make_shared<DefaultEventBoxDrawer>());
        algorithm.set_background_drawer(std::make_shared<DefaultBackgroundDrawer>());
    }

    RecordingSurface& paint(std::int64_t width = 1000, std::int64_t height = 600,
                            bool fast = false) {
        painted = std::make_unique<RecordingSurface>(width, height);
        algorithm.draw(*painted, db, view, appearance, fast);
        return *painted;
    }

    DefaultDrawingAlgorithm algorithm;
    std::unique_ptr<RecordingSurface> painted;
};

}  // namespace chronark::testing
