#include "wxgui/setup/setupdrassel.h"

#include "drassel/components.h"
#include "wxgui/components/components.h"

#include <algorithm>

namespace chronark {

void setup_drassel() {
    auto& modules = drassel::component_modules();
    if (std::find(modules.begin(), modules.end(), &program_components()) == modules.end()) {
        modules.insert(modules.begin(), &program_components());
    }
}

}  // namespace chronark
