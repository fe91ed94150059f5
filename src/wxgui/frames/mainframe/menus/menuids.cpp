// The menu ids that take the toolkit's standard ids must be those ids.
#include "config/menuids.h"

#include <wx/defs.h>

namespace chronark {

static_assert(ID_NEW == wxID_NEW);
static_assert(ID_OPEN == wxID_OPEN);
static_assert(ID_SAVEAS == wxID_SAVEAS);
static_assert(ID_EXIT == wxID_EXIT);
static_assert(ID_FIND == wxID_FIND);
static_assert(ID_PREFERENCES == wxID_PREFERENCES);
static_assert(ID_HELP == wxID_HELP);
static_assert(ID_ABOUT == wxID_ABOUT);
static_assert(menu_id_numbers::first_own == wxID_HIGHEST + 1);

}  // namespace chronark
