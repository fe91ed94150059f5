/*
 * Builds the choices for a new document, pairing translated texts with a factory for the calendar.
 * No calendar exists until a factory is called, and one entry can make several. Since the texts
 * are translated on each call, a list kept across a change of language still holds the old ones.
 */
#include "db/newkinds.h"

#include "calendar/bosparanian/timetype/timetype.h"
#include "calendar/coptic/timetype/timetype.h"
#include "calendar/dec/timetype.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/num/timetype.h"
#include "calendar/pharaonic/timetype/timetype.h"
#include "general/translation.h"

namespace chronark {
namespace {

// Wraps a calendar class as a factory; the lambda captures nothing, and std::function converts its
// unique_ptr to one of the TimeType base.
template <class Calendar>
std::function<std::unique_ptr<TimeType>()> make() {
    return [] { return std::make_unique<Calendar>(); };
}

}  // namespace

std::vector<NewChronarkKind> new_chronark_kinds() {
    std::vector<NewChronarkKind> kinds;
    kinds.push_back({tr("Gregorian"), tr("This creates a chronark using the standard calendar."),
                     make<GregorianTimeType>()});
    kinds.push_back({tr("Numeric"),
                     tr("This creates a chronark that has numbers on the x-axis instead of "
                        "dates."),
                     make<NumTimeType>()});
    kinds.push_back({tr("Decimal"),
                     tr("This creates a chronark that has float numbers on the x-axis instead "
                        "of dates."),
                     make<DecTimeType>()});
    // The empty function is what makes is_directory() true; calling it would throw
    // std::bad_function_call, so test for it first.
    kinds.push_back({tr("Directory"),
                     tr("This creates a chronark where the modification date of files in a "
                        "directory are shown as events."),
                     {}});
    kinds.push_back({tr("Bosparanian"),
                     tr("This creates a chronark using the fictional Bosparanian calendar from "
                        "the German pen-and-paper RPG \"The Dark Eye\" (\"Das schwarze Auge\", "
                        "DSA)."),
                     make<BosparanianTimeType>()});
    kinds.push_back({tr("Pharaonic"),
                     tr("This creates a chronark using the ancient egypt pharaonic calendar"),
                     make<PharaonicTimeType>()});
    kinds.push_back({tr("Coptic"), tr("This creates a chronark using the coptic calendar"),
                     make<CopticTimeType>()});
    return kinds;
}

}  // namespace chronark
