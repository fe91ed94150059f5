/*
 * Changes state shared by the whole process: the list of component modules and the editors of two
 * choice controls.
 */
#include "wxgui/setup/setupdrassel.h"

#include "drassel/components.h"
#include "wxgui/components/categorychoice.h"
#include "wxgui/components/components.h"
#include "wxgui/components/containerchoice.h"
#include "wxgui/dialogs/editcategory/view.h"
#include "wxgui/dialogs/editcontainer/view.h"

#include <algorithm>

namespace chronark {

void setup_drassel() {
    auto& modules = drassel::component_modules();
    // The module is recognised by its address, so a second call finds it and inserts no duplicate.
    if (std::find(modules.begin(), modules.end(), &program_components()) == modules.end()) {
        modules.insert(modules.begin(), &program_components());
    }
    CategoryChoice::set_editor(add_category_from);
    ContainerChoice::set_editor(add_container_from);
}

}  // namespace chronark
